#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOBase.hpp"
#include "models/vos/VOSponsor.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bramble {

// One racer: the user's current animal with its sponsors, or a computer opponent built on a
// catalogue animal whose skills are fixed ratios of the animal's maxima.
class VOPlayer : public VOBase {
public:
    using Sponsors = std::vector<std::shared_ptr<VOSponsor>>;

    // Every field but the animal and the sponsors; the two number lists as plain arrays.
    platform::Value getObject() const override;
    // Reads the same keys when present; a present "animal" makes a new animal filled from it.
    void setObject(const platform::Value& value) override;
    // Copies the fields and both number lists, clones the animal, and shares the sponsor list.
    std::shared_ptr<IVOBase> clone() const override { return clonePlayer(); }
    std::shared_ptr<VOPlayer> clonePlayer() const;

    // With ratios: the ratio of that skill (defense, speed, agility, attack); otherwise the
    // animal's total share of the skill, its equipped items included.
    double getSkillPercent(std::string_view type) const;
    // With ratios: the animal's maximum of that skill times the ratio, fraction cut; otherwise
    // the animal's own skill value. 0 without an animal.
    std::int32_t getSkillValue(std::string_view type) const;

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    std::int32_t animalId() const { return _animalId; }
    void setAnimalId(std::int32_t id) { _animalId = id; }
    const std::string& animalName() const { return _animalName; }
    void setAnimalName(std::string name) { _animalName = std::move(name); }
    // Skin per slot group, head, foot, body, back; -1 for none.
    const std::vector<std::int32_t>& animalItemsSkinIds() const { return _animalItemsSkinIds; }
    void setAnimalItemsSkinIds(std::vector<std::int32_t> ids) { _animalItemsSkinIds = std::move(ids); }
    // 0xRRGGBB, or -1 for a colour drawn from the animal's palette.
    std::int32_t eyesColor() const { return _eyesColor; }
    void setEyesColor(std::int32_t color) { _eyesColor = color; }
    std::int32_t skinColor() const { return _skinColor; }
    void setSkinColor(std::int32_t color) { _skinColor = color; }
    std::int32_t coatColor() const { return _coatColor; }
    void setCoatColor(std::int32_t color) { _coatColor = color; }
    double bodySize() const { return _bodySize; }
    void setBodySize(double size) { _bodySize = size; }
    double headSize() const { return _headSize; }
    void setHeadSize(double size) { _headSize = size; }
    double noseSize() const { return _noseSize; }
    void setNoseSize(double size) { _noseSize = size; }
    bool comboAvailable() const { return _comboAvailable; }
    void setComboAvailable(bool available) { _comboAvailable = available; }
    // Ratios in the order defense, speed, agility, attack; empty for the user's racer.
    const std::vector<double>& skills() const { return _skills; }
    void setSkills(std::vector<double> skills) { _skills = std::move(skills); }
    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }
    void setAnimal(std::shared_ptr<VOAnimal> animal) { _animal = std::move(animal); }
    const Sponsors& sponsors() const { return *_sponsors; }
    void setSponsors(Sponsors sponsors) { _sponsors = std::make_shared<Sponsors>(std::move(sponsors)); }

private:
    std::int32_t _id = 0;
    std::int32_t _animalId = 0;
    std::string _animalName;
    std::vector<std::int32_t> _animalItemsSkinIds;
    std::int32_t _eyesColor = 0;
    std::int32_t _skinColor = 0;
    std::int32_t _coatColor = 0;
    double _bodySize = 1;
    double _headSize = 1;
    double _noseSize = 1;
    bool _comboAvailable = true;
    std::vector<double> _skills;
    std::shared_ptr<VOAnimal> _animal;
    std::shared_ptr<Sponsors> _sponsors = std::make_shared<Sponsors>();
};

} // namespace bramble
