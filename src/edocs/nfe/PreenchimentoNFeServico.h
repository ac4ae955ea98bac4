#pragma once
// The NF-e of a service invoice (serv): one statement gives a row per service of the invoice
// with its header, operation, plan, vehicle and stored key; the parties come from the
// counter NF-e's parties statement. Each service is an item with its ISSQN group in place of
// the ICMS, PIS/COFINS by the service's CST, and the services' totals in ISSQNtot. A CST the
// layout does not know raises TErroPreenchimentoNFe and no note is kept.
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/NotaNFe.h"

#include <QList>
#include <QString>

// ":0" the service invoice, ":1" the company; ordered by number and service.
QString MontarConsultaServicoNFe();

// The notes of the service invoice of the company (none when its operation issues no NF-e);
// TNotaNFe::nfcod holds the service code.
QList<TNotaNFe> PreencherNFeServico(const TConfiguracaoNFe &config, int servcod);
