/*
 * Declares components whose fields cover the kinds of value that scene data can hold: numbers,
 * text, an enum, vectors, colours, references, a list, a nested struct and events. Their methods
 * do nothing but record that they were called, so a test can fire an event and then look at the
 * target.
 */
#pragma once
// Small component types that scene-data tests build from JSON.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneEvent.h"

namespace scenetest {

enum class Mood { Calm, Happy };

// A nested value that describes its own fields through Reflect; the visitor gets them by reference
// and can read or write them. If the data omits "method", it stays "Play".
struct Message {
    sea::Ref<sea::Node> target;
    std::string method = "Play";
    template <class V>
    void Reflect(V& v) {
        v("target", target);
        v("method", method);
    }
};

class Holder : public sea::Component {
public:
    int count = 0;
    float speed = 1;
    std::string label;
    Mood mood = Mood::Calm;
    sea::Vec3 offset;
    sea::Color tint;
    sea::Ref<sea::Node> other;
    sea::Ref<Holder> peer;
    std::vector<sea::Ref<sea::Node>> list;
    Message message;
    sea::SceneEvent onDone;
    sea::SceneEventT<float> onValue;
    // Written only by Play and SetValue, as evidence of calls.
    int played = 0;
    float lastValue = 0;
    void Play() { ++played; }
    void SetValue(float v) { lastValue = v; }
};

class SpecialHolder : public Holder {
public:
    bool special = false;
};

void RegisterTypes();
std::filesystem::path MakeContentRoot(const std::string& tag);
void WriteFile(const std::filesystem::path& p, const std::string& text);

}  // namespace scenetest

// Gives the texts that stand for the enum values in JSON. It specialises a template of sea, so it
// has to stand outside scenetest.
template <>
struct sea::EnumNames<scenetest::Mood> {
    static constexpr std::pair<const char*, scenetest::Mood> entries[] = {{"Calm", scenetest::Mood::Calm},
                                                                          {"Happy", scenetest::Mood::Happy}};
};
