#pragma once

#include <memory>

namespace bramble {

class ModelAnimals;
class VOAnimal;

// What the previous and next commands share: touch locked, the change counted, the neighbour
// selected from the model's current animal (the request's animal is not used), touch back one
// second later.
void switchAnimal(ModelAnimals& model, bool next);

} // namespace bramble
