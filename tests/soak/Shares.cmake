# Read by ctest once the soak's cases are listed: the soak's shares set up the check of what they
# reached together, so that ctest runs them first (and runs them too when only the check is asked
# for), and does not run the check when one of them failed.
foreach(test IN LISTS soak_tests_TESTS)
  if(test MATCHES "^soak\\.Soak\\.RandomInputBreaksNothing/")
    set_tests_properties("${test}" PROPERTIES FIXTURES_SETUP soak-shares)
  endif()
endforeach()
set_tests_properties(soak.SoakShares.TogetherReachEveryScreen PROPERTIES FIXTURES_REQUIRED soak-shares)
