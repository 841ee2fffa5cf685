// The page's choices that start the program again: the model of the moons
// and the eyepiece's field. Each is kept, and ?moons= or ?field= in the
// address chooses it for one visit.
"use strict";
Ringeye.settings = (notice) => {
  const storage = Ringeye.storage;
  const asked = new URLSearchParams(location.search);

  // The model: the one last chosen with the switch, the precise one at first
  // (the sky as it stands tonight). The program takes its model when it
  // starts, so the switch starts the page again.
  const kModelSetting = "ringeye-moons";
  const kModels = {
    precise: { name: "Precise moons: TASS 1.7 and VSOP87", other: "classic" },
    classic: { name: "Classic moons: mean orbits of 1980", other: "precise" },
  };
  const model = kModels[asked.get("moons")] ? asked.get("moons")
    : (storage.get(kModelSetting) === "classic" ? "classic" : "precise");
  document.getElementById("model").textContent = kModels[model].name;
  document.body.dataset.model = model;
  const modelButton = document.getElementById("model-button");
  modelButton.textContent = `${kModels[model].other} moons`;
  modelButton.title = `Start again with the ${kModels[model].other} model of the moons`;
  modelButton.addEventListener("click", () => {
    storage.set(kModelSetting, kModels[model].other);
    const next = new URL(location.href);
    next.searchParams.set("moons", kModels[model].other);
    location.assign(next);
  });

  // The eyepiece's field around Saturn, arcminutes (the program's --field);
  // nothing for none.
  const kFieldSetting = "ringeye-field";
  const fieldButton = document.getElementById("field-button");
  const fieldForm = document.getElementById("field-form");
  const fieldInput = document.getElementById("field");
  const fieldText = (text) => (/^(\d+\.?\d*|\.\d+)$/.test(text) && Number(text) >= 0.1 &&
                               Number(text) <= 600 ? text : null);
  let field = fieldText(storage.get(kFieldSetting) || "");
  fieldButton.setAttribute("aria-pressed", String(field !== null));
  if (field !== null) fieldButton.textContent = `field ${field}′`;
  fieldButton.addEventListener("click", () => {
    fieldForm.hidden = !fieldForm.hidden;
    fieldButton.setAttribute("aria-expanded", String(!fieldForm.hidden));
    if (!fieldForm.hidden) {
      fieldInput.value = field || "";
      fieldInput.focus();
    }
  });
  fieldForm.addEventListener("submit", (event) => {
    event.preventDefault();
    const typed = fieldInput.value.trim();
    if (typed !== "" && fieldText(typed) === null) {
      notice(`Not a field: ${typed}. Type arcminutes from 0.1 to 600, or nothing for none.`);
      return;
    }
    if (typed === "") storage.remove(kFieldSetting);
    else storage.set(kFieldSetting, typed);
    const next = new URL(location.href);
    if (typed === "") next.searchParams.delete("field");
    else next.searchParams.set("field", typed);
    location.assign(next);
  });
  if (asked.get("field") !== null) field = fieldText(asked.get("field"));

  // The program's arguments: the page follows the browser's time zone at
  // every instant.
  return {
    model,
    arguments: ["--moons", model, "--computer-zone"].concat(field !== null ? ["--field", field] : []),
  };
};
