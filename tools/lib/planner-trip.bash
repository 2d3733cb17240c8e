# Sourced by the screenshot tools: the keys that type a sample trip into the flight window's
# pages, from its opening with the focus on the tab row. The pages go round with
# Ctrl+PageDown; a page shown takes the focus from the page hidden to the tab row, from
# which Tab goes into it.
#
#   planner_pages                the number of pages.
#   planner_trip_keys            prints the key names (xdotool's) that type the trip and come
#                                back to the first page.

planner_pages=6

# The trip, page by page (from 0): the page, how many tab stops on from the field before
# (the first from the tab row) its field is, and the text typed into it.
planner_trip=(
  # «Полёт»: past the first three groups' eleven fields, the accelerating group's distance,
  # and past its acceleration of 1 g, its speed cap.
  "0 12 4.24" "0 2 0.5"
  # «Обратный путь»: the year of departure, the age and the stay.
  "2 1 2100" "2 1 30" "2 1 2"
  # «Связь»: a message from the ship, the moment of the clock rates, a message from Earth.
  "3 1 1" "3 2 1" "3 3 1"
  # «Вид с корабля»: past the sky's seven fields, a wavelength, then an angle to the course.
  "4 8 550" "4 3 90"
  # «Двигатель и опасности»: past the engine and unit lists a photon exhaust; past its four
  # results a mass and its speed; past their two results the bow's speed and gas density.
  "5 3 1" "5 5 1" "5 1 0.9" "5 3 0.5" "5 1 1"
)

planner_trip_keys() {
  local page=0 entry on stops text character
  for entry in "${planner_trip[@]}"; do
    read -r on stops text <<<"$entry"
    for (( ; page != on; page = (page + 1) % planner_pages)); do echo ctrl+Next; done
    for ((; stops > 0; --stops)); do echo Tab; done
    for ((character = 0; character < ${#text}; ++character)); do
      case ${text:character:1} in
        .) echo period ;;
        *) echo "${text:character:1}" ;;
      esac
    done
  done
  for (( ; page != 0; page = (page + 1) % planner_pages)); do echo ctrl+Next; done
}
