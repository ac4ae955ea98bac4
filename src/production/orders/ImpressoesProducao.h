#pragma once
// The print-manager keys of production: "ORDEM_PRODUCAO" (P_OPCOD, P_EMP) prints the order
// with its items, their materials and cost items; "ENTRADA_PRODUCAO" (P_OPCOD) prints the
// entries of an order with their movements. Each key's default layout is a page drawn here.
#include <QString>
#include <memory>

class QTextDocument;
class TParametrosRAV;

inline const QString kChaveOrdemProducao = QStringLiteral("ORDEM_PRODUCAO");
inline const QString kChaveEntradaProducao = QStringLiteral("ENTRADA_PRODUCAO");
inline const QString kPaginaOrdemProducao = QStringLiteral("RelOrdemProducao");
inline const QString kPaginaEntradaProducao = QStringLiteral("RelEntradaProducao");

std::unique_ptr<QTextDocument> DocumentoOrdemProducao(const TParametrosRAV &p);
std::unique_ptr<QTextDocument> DocumentoEntradaProducao(const TParametrosRAV &p);

void RegistrarImpressoesProducao();
