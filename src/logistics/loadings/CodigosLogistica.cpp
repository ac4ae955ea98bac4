/*
 * Maps each kind of code to a validation query and a field label, and checks codes against the
 * database. ExigirCodigoLogistica relies on CodigoLogisticaValido, which runs the kind's query,
 * and turns a failed check into an exception built from the label.
 */
#include "logistics/loadings/CodigosLogistica.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

// A null parsit counts as active through the coalesce, while a vehicle is tested for existence
// only, with no status condition.
QString SQLCodigoLogistica(TCodigoLogistica tipo)
{
    switch (tipo) {
    case TCodigoLogistica::Motorista:
        return QStringLiteral("select 1 from mot join par on parcod = motparcod where motparcod = :0 and coalesce(parsit, 'A') = 'A'");
    case TCodigoLogistica::Transportadora:
        return QStringLiteral("select 1 from forn join par on parcod = forparcod where forparcod = :0 and fortforcod = 'TR'"
                              " and coalesce(parsit, 'A') = 'A'");
    case TCodigoLogistica::Veiculo:
        return QStringLiteral("select 1 from vei where veicod = :0");
    case TCodigoLogistica::Conferente:
        return QStringLiteral("select 1 from conferente join par on parcod = conferenteparcod where conferenteparcod = :0"
                              " and coalesce(parsit, 'A') = 'A'");
    }
    return {};
}

QString RotuloCodigoLogistica(TCodigoLogistica tipo)
{
    switch (tipo) {
    case TCodigoLogistica::Motorista: return QStringLiteral("Motorista");
    case TCodigoLogistica::Transportadora: return QStringLiteral("Transportadora");
    case TCodigoLogistica::Veiculo: return QStringLiteral("Veículo");
    case TCodigoLogistica::Conferente: return QStringLiteral("Conferente");
    }
    return {};
}

// The left side decides first, so zero and negative codes pass without a query; 7 passes only if
// the kind's statement finds a row for it.
bool CodigoLogisticaValido(TCodigoLogistica tipo, int codigo)
{
    return codigo <= 0 || ExisteRegistro(SQLCodigoLogistica(tipo), codigo);
}

void ExigirCodigoLogistica(TCodigoLogistica tipo, int codigo)
{
    if (!CodigoLogisticaValido(tipo, codigo)) throw Excecao(MensagemCodigoInexistente(RotuloCodigoLogistica(tipo)));
}
