// The few helpers the page's modules build and find its elements with.

export function byId(id) { return document.getElementById(id); }

export function element(tag, properties) {
  const made = document.createElement(tag);
  Object.assign(made, properties || {});
  return made;
}
