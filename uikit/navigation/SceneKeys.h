#pragma once

/// The scenes that every feature may open.
namespace SceneKeys {
constexpr auto startUp = "Loading";
constexpr auto login = "LoginRegister.trelo";
constexpr auto home = "HomePage.trelo";
} // namespace SceneKeys
