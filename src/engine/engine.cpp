// Turn engine and computer opponent (modules added per role in this folder).
namespace kestrane {}
