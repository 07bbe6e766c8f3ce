// Chinese names and codes for the demo database.
#pragma once

#include <string>

// The name of the department with the given 0-based number.
std::string DepartmentName(int index);

// The name of the childNumber-th unit below a unit of the given level.
std::string SubUnitName(const std::string& parentName, int parentLevel, int childNumber);

// A nine-character organisation code with its check character.
std::string OrganisationCode(int serial);

// A person's name for the user with the given 0-based number.
std::string PersonName(int index);

// The name of a project of the given 0-based number.
std::string ProjectName(int index);
