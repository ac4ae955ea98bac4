/*
 * Answers whether a cash box may still receive postings on a given day, and fills in the logged
 * employee's own cash box. The checks share one path: UltimoFechamentoCaixa reads the latest
 * closing and DataBloqueadaPorFechamento compares it with the date. The callers differ in how they
 * refuse: by exception, by warning or by a plain false.
 */
#include "framework/business/RotinasCaixa.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QLineEdit>

namespace {
const QString kInformeCaixa = QStringLiteral("Informe o Caixa.");
const QString kCaixaFechado = QStringLiteral("Data de Lançamento não permitida. Caixa fechado.");
} // namespace

QDateTime UltimoFechamentoCaixa(int caixa, TBancoDados *banco, int empresa)
{
    TConsulta q(QStringLiteral("select max(cxfdfech) from cxf where cxfcxempparcod=:0 and cxfcxcod=:1"), banco);
    q.definirParametros(QVariantList{empresa > 0 ? empresa : EmpresaAtual, caixa});
    q.abrir();
    return q.valorOuVazio(0).toDateTime();
}

bool DataBloqueadaPorFechamento(const QDateTime &ultimoFechamento, const QDate &data)
{
    // Only days are compared: a closing on 10 March at 08:00 blocks the whole of 10 March and
    // everything before it, while 11 March stays open. A null date sorts before every valid one,
    // so it counts as blocked after any valid closing.
    return ultimoFechamento.date() >= data;
}

bool ValidarDataLancamentoCaixa(int caixa, const QDate &data)
{
    if (caixa <= 0) throw Excecao(kInformeCaixa);
    if (DataBloqueadaPorFechamento(UltimoFechamentoCaixa(caixa), data)) throw Excecao(kCaixaFechado);
    return true;
}

bool ValidarDataLancamentoCaixaEdit(QLineEdit *editCaixa, const QDate &data)
{
    // A null edit, an empty text and a text that is not a number all give 0 and so take the
    // missing cash box path.
    const int caixa = editCaixa ? editCaixa->text().trimmed().toInt() : 0;
    if (caixa <= 0) {
        MostrarMensagem(kInformeCaixa, tmAdvertencia);
        if (editCaixa && editCaixa->isEnabled() && !editCaixa->isReadOnly()) editCaixa->setFocus();
        return false;
    }
    if (DataBloqueadaPorFechamento(UltimoFechamentoCaixa(caixa), data)) {
        MostrarMensagem(kCaixaFechado, tmAdvertencia);
        return false;
    }
    return true;
}

void PreencherCaixaFuncionario(QLineEdit *editCodigo, QLineEdit *editDescricao)
{
    const QVariantList v = SelecionarValor(
        QStringLiteral("select cxcod, cxdes from fun left join cx on funcxcod=cxcod where funparcod=:0"),
        ParceiroUsuarioLogado).toList();
    const int caixa = ValorInteiro(v.value(0));
    // The left join returns the employee even without a cash box; in that case both edits keep
    // what they had.
    if (caixa <= 0) return;
    if (editCodigo) editCodigo->setText(QString::number(caixa));
    if (editDescricao) editDescricao->setText(ValorTexto(v.value(1)));
}

bool CaixaAbertoParaData(int caixa, const QDate &data, TBancoDados *banco)
{
    return !DataBloqueadaPorFechamento(UltimoFechamentoCaixa(caixa, banco), data);
}
