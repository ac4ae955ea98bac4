/*
 * Maintains the cash box register and answers whether a box accepts entries on a date, judged
 * against the latest closing recorded in cxf. CaixaAbertoNaData only answers, while
 * ValidarDataCaixa also warns the user, so code that must stay silent calls the former.
 */
#include "finance/titles/model/DMCx.h"

#include "framework/business/RotinasCaixa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/Formatos.h"

namespace {
// The select reads all of cx, but only the columns listed here are written back.
const QStringList &ColunasCx()
{
    static const QStringList colunas{QStringLiteral("cxcod"),   QStringLiteral("cxempparcod"), QStringLiteral("cxdes"),
                                     QStringLiteral("cxbancod"), QStringLiteral("cxag"),        QStringLiteral("cxcc"),
                                     QStringLiteral("cxsigla"),  QStringLiteral("cxcheque"),    QStringLiteral("cxdvcc"),
                                     QStringLiteral("cxdvag")};
    return colunas;
}
} // namespace

TDMCx::TDMCx(QObject *dono)
    : TDataModuleBase(dono, QStringLiteral("select * from cx where cxcod = :0"),
                      AtualizacaoTabela(QStringLiteral("cx"), {QStringLiteral("cxcod")}, ColunasCx()))
{
    Q.definirCampo(QStringLiteral("cxdes")).definirTamanho(40);
    Q.definirCampo(QStringLiteral("cxag")).definirTamanho(10);
    Q.definirCampo(QStringLiteral("cxcc")).definirTamanho(10);
    Q.definirCampo(QStringLiteral("cxsigla")).definirTamanho(2);
    CampoChave = QStringLiteral("cxcod");
    CampoDescricao = QStringLiteral("cxdes");
    ConfigurarTabela();
}

bool TDMCx::CaixaAbertoNaData(int caixa, const QDateTime &data)
{
    // Code 0 means no box, and is never open.
    if (caixa == 0) return false;
    // Only the most recent closing matters, and the entry's time of day is dropped: the comparison
    // receives just its date.
    const QDateTime ultimo = SelecionarValor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxcod=:0"), caixa).toDateTime();
    return !DataBloqueadaPorFechamento(ultimo, data.date());
}

// Shows a warning with the refused date and returns false, so the caller only has to stop.
bool TDMCx::ValidarDataCaixa(int caixa, int, const QDateTime &data)
{
    if (CaixaAbertoNaData(caixa, data)) return true;
    MostrarMensagem(QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : ") + data.toString(FormatoData), tmAdvertencia);
    return false;
}
