/*
 * Registers abrir as the handler of one URL scheme for the object's lifetime, collecting the URLs
 * in arrival order.
 */
#include "support/DesktopTeste.h"

#include <QDesktopServices>

DesktopTeste::DesktopTeste(QString esquema) : m_esquema(std::move(esquema)) { QDesktopServices::setUrlHandler(m_esquema, this, "abrir"); }
DesktopTeste::~DesktopTeste() { QDesktopServices::unsetUrlHandler(m_esquema); }
void DesktopTeste::abrir(const QUrl &url) { abertas << url; }
