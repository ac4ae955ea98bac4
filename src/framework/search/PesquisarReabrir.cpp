/*
 * Runs a modal list search and reports whether a row was accepted. Every public entry ends in
 * Reabrir, which builds a fresh dialog, sets the statement on the dialog's own query, binds the
 * values, opens it, derives the grid columns and executes the dialog. The variants differ only in
 * the bound values they pass and in the optional colouring. While a search runs, the caller's data
 * source is published through the global FonteDadosChamador.
 */
#include "framework/search/PesquisarReabrir.h"

#include "framework/data/Campo.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL2.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/PadraoPesquisa.h"

#include <QApplication>
#include <algorithm>
#include <QWidget>

namespace {

// A null pointer to this means the plain search. Its presence also selects another limit check,
// column alignment and size rule in Reabrir, not just the colours.
struct Coloracao {
    QString campo;
    QStringList valores;
    QList<QColor> cores;
    bool layoutFixo = false;
};

// FonteDadosChamador for the time of one search.
struct GuardaChamador {
    explicit GuardaChamador(TFonteDados *fonte) { FonteDadosChamador = fonte; }
    // Runs on exceptions too, so a failing query leaves no stale pointer behind. It resets to
    // null, not to the earlier value.
    ~GuardaChamador() { FonteDadosChamador = nullptr; }
    GuardaChamador(const GuardaChamador &) = delete;
    GuardaChamador &operator=(const GuardaChamador &) = delete;
};

bool Reabrir(const QString &sql, TFonteDados *fonte, TCampo *campoFoco, bool limitarLinhas, const Coloracao *coloracao,
             const QVariantList *valores = nullptr)
{
    // Declared before the form and so destroyed after it: the global stays set for the dialog's
    // whole life.
    GuardaChamador chamador(fonte);
    TFormL2 form(QApplication::activeWindow());
    QString s = RemoverPontoVirgulaFinal(sql);
    if (limitarLinhas) {
        if (coloracao) {
            if (!s.toLower().contains(QLatin1String(" limit "))) s += QStringLiteral(" limit 200");
        } else {
            s = AcrescentarLimite(s, 200, true);
        }
    }
    TDataSet &consulta = *form.QueryLoc;
    consulta.definirSQL(s);
    // Given values are bound from index 0 in their own order, so the first must already hold the
    // pattern; the "%" default applies only when no list is passed.
    if (valores)
        for (int i = 0; i < valores->size(); ++i) consulta.definirParametro(i, valores->at(i));
    else if (consulta.quantidadeParametros() > 0)
        consulta.definirParametro(0, QStringLiteral("%"));
    AbrirTabela(consulta);
    TOpcoesColunas opcoes;
    opcoes.fonte = fonte;
    opcoes.larguraGrade = form.width();
    opcoes.alinharEsquerda = coloracao == nullptr;
    opcoes.regraTamanho = coloracao != nullptr;
    QList<TColunaGrade> colunas = ColunasPesquisa(consulta, opcoes);
    if (coloracao) {
        for (TColunaGrade &c : colunas) {
            const TCampo *f = consulta.localizarCampo(c.campo);
            // Replaces the width set by ColunasPesquisa, so it has to happen before the columns
            // are handed to the form.
            if (f && f->calculado()) c.largura = 150;
        }
        form.definirColoracao(coloracao->campo, coloracao->valores, coloracao->cores);
        form.LayoutFixo = coloracao->layoutFixo;
    }
    form.definirColunas(colunas);
    const bool escolhido = form.exec() == QDialog::Accepted;
    // Reached after a cancel as well as after a choice.
    if (campoFoco) campoFoco->focar();
    return escolhido;
}

} // namespace

bool PesquisarReabrir(const QString &sql, TFonteDados *fonte, TCampo *campoFoco, bool limitarLinhas)
{
    return Reabrir(sql, fonte, campoFoco, limitarLinhas, nullptr);
}

bool PesquisarReabrir(const TFiltroSQL &consulta, TFonteDados *fonte, TCampo *campoFoco, bool limitarLinhas)
{
    return Reabrir(consulta.sql, fonte, campoFoco, limitarLinhas, nullptr, &consulta.valores);
}

bool BuscarRegistro(const QString &sql, TFonteDados *fonte, TCampo *campoFoco, bool limitarLinhas)
{
    return Reabrir(sql, fonte, campoFoco, limitarLinhas, nullptr);
}

bool PesquisarReabrirDestacando(const QString &sql, TFonteDados *fonte, const QString &campoCor, const QStringList &valores,
                                const QList<QColor> &cores, TCampo *campoFoco, bool limitarLinhas, bool layoutFixo)
{
    const Coloracao c{campoCor, valores, cores, layoutFixo};
    return Reabrir(sql, fonte, campoFoco, limitarLinhas, &c);
}

bool PesquisarPreencherCampos(const QString &sql, TFonteDados *fonte, const QString &campoCor, const QStringList &valores,
                              TCampo *campoFoco, bool limitarLinhas)
{
    // One red per value keeps the two lists paired by index: two values give two reds.
    const QList<QColor> vermelhos(valores.size(), QColor(Qt::red));
    return PesquisarReabrirDestacando(sql, fonte, campoCor, valores, vermelhos, campoFoco, limitarLinhas);
}

bool PesquisarPreencherCampos(const QString &sql, TFonteDados *fonte, const QString &campoStatus, TCampo *campoFoco,
                              const QList<QColor> &cores, const QStringList &status, bool limitarLinhas)
{
    // The shortest list decides, with seven as the ceiling: 3 colours and 5 statuses give 3 pairs,
    // 9 and 8 give 7. Entries beyond that are dropped.
    const int pares = int(std::min({cores.size(), status.size(), qsizetype(7)}));
    return PesquisarReabrirDestacando(sql, fonte, campoStatus, status.mid(0, pares), cores.mid(0, pares), campoFoco, limitarLinhas);
}
