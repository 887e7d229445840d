// The items the lessons, the body-parts screen and the colouring pages show.
// Pictures and spoken names are both made from these lists, so a picture and
// its sound always match.
#pragma once

#include <array>
#include <string>

#include "paint.h"

namespace pg {

struct Item {
  const char* label;   // the name the screen shows (letter for letter)
  const char* art;     // the object drawing (objects.cpp)
  const char* spoken;  // what the voice says
};

// A capital letter on its own is spoken as the letter's name ("A" says "ay").
inline std::string letter(int k) { return std::string(1, static_cast<char>('A' + k - 1)); }

inline constexpr std::array<Item, 26> kAbc = {{
    {"Apple", "apple", "Apple"},        {"Bus", "bus", "Bus"},
    {"Car", "car", "Car"},              {"Duck", "duck", "Duck"},
    {"Elephant", "elephant", "Elephant"}, {"Flower", "flower", "Flower"},
    {"Goat", "goat", "Goat"},           {"Hat", "hat", "Hat"},
    {"Ice Cream", "ice cream", "Ice cream"}, {"Jam", "jam", "Jam"},
    {"Kangaroo", "kangaroo", "Kangaroo"}, {"Ladybug", "ladybug", "Ladybug"},
    {"Mango", "mango", "Mango"},        {"Nest", "nest", "Nest"},
    {"Owl", "owl", "Owl"},              {"Pizza", "pizza", "Pizza"},
    {"Queen", "queen", "Queen"},        {"Rocket", "rocket", "Rocket"},
    {"Sun", "sun", "Sun"},              {"Train", "train", "Train"},
    {"Umbrella", "umbrella", "Umbrella"}, {"Van", "van", "Van"},
    {"Whale", "whale", "Whale"},        {"Xylophone", "xylophone", "Xylophone"},
    {"Yacht", "yacht", "Yacht"},        {"Zebra", "zebra", "Zebra"},
}};

// Number words are spoken from the digits (the shown names keep their spelling).
inline constexpr int kNumbers = 26;

inline constexpr std::array<Item, 12> kShapes = {{
    {"Square", "square", "Square"},       {"Oval", "oval", "Oval"},
    {"Hexagon", "hexagon", "Hexagon"},    {"Star", "star", "Star"},
    {"Pentagon", "pentagon", "Pentagon"}, {"Rhombus", "rhombus", "Rhombus"},
    {"Arrow", "arrow", "Arrow"},          {"Circle", "circle", "Circle"},
    {"Rectangle", "rectangle", "Rectangle"}, {"Heart", "heart", "Heart"},
    {"Cross", "cross", "Cross"},          {"Triangle", "triangle", "Triangle"},
}};

struct Colour {
  const char* name;
  Rgb rgb;
};
// The colour screen's twelve colours, in button order.
inline constexpr std::array<Colour, 12> kColours = {{
    {"Red", rgb(0xe52521)},    {"Orange", rgb(0xff8a00)}, {"Yellow", rgb(0xffe014)},
    {"Green", rgb(0x2eaa3c)},  {"Blue", rgb(0x1f5fe0)},   {"Purple", rgb(0x8a2bb8)},
    {"Pink", rgb(0xff7eb9)},   {"Brown", rgb(0x8b5a2b)},  {"Black", rgb(0x111111)},
    {"White", rgb(0xffffff)},  {"Grey", rgb(0x9a9a9a)},   {"Sky Blue", rgb(0x6fd3ff)},
}};

inline constexpr std::array<Item, 10> kVehicles = {{
    {"Helicopter", "helicopter", "Helicopter"}, {"Airplane", "airplane", "Airplane"},
    {"Train", "train", "Train"},                {"Auto Rickshaw", "auto rickshaw", "Auto rickshaw"},
    {"Scooter", "scooter", "Scooter"},           {"Ship", "ship", "Ship"},
    {"Bus", "bus", "Bus"},                      {"Car", "car", "Car"},
    {"Truck", "truck", "Truck"},                {"Ambulance", "ambulance", "Ambulance"},
}};

inline constexpr std::array<Item, 10> kFruits = {{
    {"Apple", "apple", "Apple"},       {"Banana", "banana", "Banana"},
    {"Cherry", "cherry", "Cherry"},    {"Strawberry", "strawberry", "Strawberry"},
    {"Grapes", "grapes", "Grapes"},    {"Guava", "guava", "Guava"},
    {"Mango", "mango", "Mango"},       {"Orange", "orange", "Orange"},
    {"Pineapple", "pineapple", "Pineapple"}, {"Pomegranate", "pomegranate", "Pomegranate"},
}};

inline constexpr std::array<Item, 10> kAnimals = {{
    {"Lion", "lion", "Lion"},   {"Cat", "cat", "Cat"},       {"Tiger", "tiger", "Tiger"},
    {"Pig", "pig", "Pig"},      {"Deer", "deer", "Deer"},    {"Dog", "dog", "Dog"},
    {"Sheep", "sheep", "Sheep"}, {"Elephant", "elephant", "Elephant"},
    {"Cow", "cow", "Cow"},      {"Monkey", "monkey", "Monkey"},
}};

// Body-part buttons 1..12. The head parts sit in the top rows of the layout,
// the hands and arms in the middle, the legs and feet at the bottom.
inline constexpr std::array<Item, 12> kBodyParts = {{
    {"Hair", "hair", "Hair"},    {"Eye", "eye", "Eye"},       {"Ear", "ear", "Ear"},
    {"Tummy", "tummy", "Tummy"}, {"Arm", "arm", "Arm"},       {"Teeth", "teeth", "Teeth"},
    {"Nose", "nose", "Nose"},    {"Mouth", "mouth", "Mouth"}, {"Hand", "hand", "Hand"},
    {"Knee", "knee", "Knee"},    {"Leg", "leg", "Leg"},       {"Foot", "foot", "Foot"},
}};

// Colouring pages 1..22: subjects a small child knows.
inline constexpr std::array<const char*, 22> kColouringPages = {
    "sun",    "house",    "fish",      "car",     "flower", "cat",       "tree",  "yacht",
    "butterfly", "apple", "duck",      "owl",     "rocket", "umbrella",  "ice cream",
    "elephant", "train",  "whale",     "balloons", "dog",   "strawberry", "ladybug"};

}  // namespace pg
