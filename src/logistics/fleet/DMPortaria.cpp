/*
 * Reads one row of portaria into a dataset and answers questions about it. The openings by loading
 * and by occurrence first turn their code into a portcod and then go through AbrirPorCodigo, so
 * the row is loaded along a single path. The readers and the observation write use the row that
 * path left open, so an opening has to come before them.
 */
#include "logistics/fleet/DMPortaria.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

TDMPortaria::TDMPortaria(TBancoDados *banco) : QPortaria(banco), m_conexao(banco)
{
    QPortaria.nome = QStringLiteral("QPortaria");
    // the two observations are no part of the row as the module reads it
    QPortaria.definirSQL(QStringLiteral(
        "select portcod, portcadusuparcod, portcadhorario, portaltusuparcod, portalthorario, portempparcod, portdes, portsta,"
        " porttipooper, portcarcod, portportocorrcod, portveicod, portmotparcod, portsaidahorariolan, portsaidahorario,"
        " portsaidausuparcod, portsaidakm, portentradahorariolan, portentradahorario, portentradausuparcod, portentradakm"
        " from portaria where portcod = :0"));
}

void TDMPortaria::AbrirPorCodigo(int portcod)
{
    QPortaria.fechar();
    QPortaria.definirParametros(portcod);
    QPortaria.abrir();
}

// An aggregate without grouping returns one row even when nothing matches, so a loading without an
// event gives 0 through coalesce and the dataset opens on code 0.
void TDMPortaria::AbrirPorCarregamento(int carcod)
{
    AbrirPorCodigo(ValorInteiro(m_conexao.valor(
        QStringLiteral("select coalesce(min(portcod), 0) from portaria where portcarcod = :0 and porttipooper = 'C'"), carcod)));
}

void TDMPortaria::AbrirPorOcorrencia(int portocorrcod)
{
    AbrirPorCodigo(ValorInteiro(m_conexao.valor(
        QStringLiteral("select coalesce(min(portcod), 0) from portaria where portportocorrcod = :0 and porttipooper = 'S'"), portocorrcod)));
}

QVariant TDMPortaria::Valor(const QString &coluna) const
{
    // A closed dataset and an empty one both give an invalid QVariant, which converts to 0. Codigo
    // and the exit and entry tests rely on this when no event is open.
    if (!QPortaria.ativo() || QPortaria.vazio()) return {};
    return QPortaria.campo(coluna).valor();
}

int TDMPortaria::Codigo() const { return Valor(QStringLiteral("portcod")).toInt(); }
bool TDMPortaria::SaidaRealizada() const { return Valor(QStringLiteral("portsaidausuparcod")).toInt() > 0; }
bool TDMPortaria::EntradaRealizada() const { return Valor(QStringLiteral("portentradausuparcod")).toInt() > 0; }

void TDMPortaria::GravarObservacao(const QString &coluna)
{
    // the column is one of the two observations, never a name from outside
    if (coluna != QLatin1String("portsaidaobs") && coluna != QLatin1String("portentradaobs"))
        throw Excecao(QStringLiteral("Coluna de observação inválida: %1").arg(coluna));
    // A column name cannot be a bound parameter, so it is joined into the text after the check
    // above.
    m_conexao.executar(QStringLiteral("update portaria set ") + coluna + QStringLiteral(" = :0 where portcod =:1 "),
                       QVariantList{Observacao, Codigo()});
}

void TDMPortaria::GravarObservacaoSaida() { GravarObservacao(QStringLiteral("portsaidaobs")); }
void TDMPortaria::GravarObservacaoEntrada() { GravarObservacao(QStringLiteral("portentradaobs")); }
