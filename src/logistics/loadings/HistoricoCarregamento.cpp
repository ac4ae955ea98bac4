/*
 * Writes a loading's history row through one server function call and answers whether a row of a
 * given status exists. No state is kept here; the choice of which rows to close travels to the
 * server as a single letter.
 */
#include "logistics/loadings/HistoricoCarregamento.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/db/ConsultasSQL.h"

namespace {
QString codigoFechamentoHistorico(TFechamentoHistorico f)
{
    switch (f) {
    case TFechamentoHistorico::Nenhum: return QStringLiteral("N");
    case TFechamentoHistorico::StatusAtual: return QStringLiteral("S");
    case TFechamentoHistorico::Todos: return QStringLiteral("T");
    }
    // Reached only by a value outside the enumeration, which then counts as Nenhum.
    return QStringLiteral("N");
}
} // namespace

int RegistrarHistoricoCarregamento(int carcod, int empresa, const QString &status, const QString &texto, TFechamentoHistorico fechar,
                                   int parceiro, TBancoDados *banco)
{
    return ValorInteiro(TConexaoServico(banco).valor(
        QStringLiteral("select f_car_historico(:0, :1, :2, :3, :4, :5)"),
        QVariantList{carcod, empresa, status, texto, CodigoOuNulo(parceiro), codigoFechamentoHistorico(fechar)}));
}

bool CarregamentoPossuiHistorico(int carcod, int empresa, const QString &status)
{
    // Row presence alone decides, so limit 1 ends the search at the first match.
    return ExisteRegistro(QStringLiteral("select 1 from cars where carscarcod = :0 and carscarempparcod = :1 and carscarsta = :2 limit 1"),
                          {carcod, empresa, status});
}
