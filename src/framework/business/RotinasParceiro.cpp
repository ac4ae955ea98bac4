/*
 * Finds the party register window that is open and picks the state registration a fiscal file
 * should carry for a party. The window search walks the program's list of forms once per register
 * class; the registration depends on the session setting, the operation kind and whether the party
 * is a customer.
 */
#include "framework/business/RotinasParceiro.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormsAbertos.h"
#include "framework/session/ParametrosSessao.h"
#include "framework/session/Sessao.h"

#include <QWidget>

QVariant EmpresaAtualVariant() { return QVariant(EmpresaAtual); }

namespace {
// An open window of the list whose class ("TFormCli") or object name ("FormCli") is the one asked.
QWidget *formAberto(const char *classe)
{
    // Skips the leading "T", so every class name passed in must start with it.
    const QString nome = QString::fromLatin1(classe + 1);
    for (TipoForm *n = FormsAbertos; n; n = n->proximo) {
        QWidget *w = n->form;
        if (!n->aberto || !w) continue;
        if (n->nome == nome || qstrcmp(w->metaObject()->className(), classe) == 0) return w;
    }
    return nullptr;
}
} // namespace

QWidget *FormParceiroAberto()
{
    static const char *const kOrdem[] = {"TFormForn", "TFormEmp", "TFormFun", "TFormRep", "TFormRCA",
                                         "TFormCli",  "TFormMot", "TFormSup", "TFormProm"};
    QWidget *achado = nullptr;
    // There is no early exit, so a later class replaces an earlier find: with supplier and
    // customer windows both open, the customer's is returned.
    for (const char *classe : kOrdem)
        if (QWidget *w = formAberto(classe)) achado = w;
    return achado;
}

QString InscricaoEstadualSintegra(const QString &tipoOperacao, int parceiro)
{
    const bool cadastro = tipoOperacao != QLatin1String("AC") && FaturarEnderecoCadastro;
    // Existence is tested apart from the value, so a customer whose cli_ie_ent is empty gets an
    // empty registration, not parierg.
    if (!cadastro && ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod =:0"), parceiro))
        return ValorTexto(SelecionarValor(QStringLiteral("select cli_ie_ent from cli where cliparcod =:0"), parceiro));
    return ValorTexto(SelecionarValor(QStringLiteral("select parierg from par where parcod =:0"), parceiro));
}
