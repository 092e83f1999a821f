// The input gate of the forms, inside the platform layer: under X the window system queues what
// the player does while the game handles no events, so a click meant for one screen would act
// on the next and one made during a pause would act after it. The forms tell the gate when each
// becomes active and when a pause begins and ends; off X these do nothing.
#pragma once

namespace kestrane::platform {

class Form;

// Made with the first form, so that it sees the input from the start.
void StartInputGate();
// From now on the form takes only what began after this moment.
void MarkFormActive(Form* form);
// A busy pause begins or ends: what is pressed in between is dropped.
void MarkPause(bool begins);
// The form is gone.
void ForgetFormInput(Form* form);

}  // namespace kestrane::platform
