/*
 * Runs a lookup list and writes the chosen row into the caller's controls and descriptions. The
 * single-choice entry points fill an Opcoes and share Executar, which prepares the query, shows
 * the dialog, fills the controls and moves the focus. PesquisarCodigoMemorizado follows the same
 * path on a query that stays open between calls, and PesquisarVarios adds a mark column so that
 * several rows can be taken. On each path an empty result shows a message instead of the dialog
 * and returns false, and PodeMemorizar is switched on again after a single choice.
 */
#include "framework/search/PesquisarCodigo.h"

#include "framework/data/Campo.h"
#include "framework/search/ColunasPesquisa.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL.h"
#include "framework/search/FormL4.h"
#include "framework/search/FormLAvanc.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TextoControle.h"
#include "framework/text/TextoVariant.h"
#include "framework/input/TratamentoTeclas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// The first control decides the dialog's parent; without one the active window serves.
QWidget *JanelaDe(const QList<QWidget *> &controles)
{
    if (!controles.isEmpty() && controles.first()) return controles.first()->window();
    return QApplication::activeWindow();
}

// Taken before and after a dialog, the two lists tell whether the choice changed anything.
QStringList Textos(const QList<QWidget *> &controles)
{
    QStringList t;
    for (QWidget *c : controles) t << TextoControle(c);
    return t;
}

// Shared ending of a list without rows: the controls and descriptions are emptied, so the previous
// code and its texts do not remain, and the focus returns to the first control.
void ListagemVazia(const QList<QWidget *> &controles, const QList<QWidget *> &descricoes)
{
    MostrarMensagem(QStringLiteral("Listagem vazia!"), tmInformacao);
    for (QWidget *c : controles) LimparControle(c);
    for (QWidget *d : descricoes) DefinirTextoControle(d, QString());
    if (!controles.isEmpty()) FocarControle(controles.first());
}

// The chosen row into the controls and descriptions.
void Preencher(const TDataSet &ds, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, bool primeirasColunas)
{
    const int f = ds.quantidadeCampos();
    const int n = int(controles.size());
    const int m = int(descricoes.size());
    // A column outside the SELECT gives an empty value, so a short SELECT blanks the control
    // instead of reading past the fields.
    auto valor = [&ds, f](int coluna) { return coluna >= 0 && coluna < f ? ds.campo(coluna)->valor() : QVariant(); };
    // With 5 columns, one control and one description, primeirasColunas reads columns 0 and 1;
    // otherwise the code comes from column 5-1-1 = 3 and the description from 5-1 = 4.
    for (int i = 0; i < n; ++i) EscreverControle(controles[i], valor(primeirasColunas ? i : f - n - 1 + i));
    for (int k = 0; k < m; ++k) EscreverControle(descricoes[k], valor(primeirasColunas ? n + k : f - m + k));
}

// The window's focus as the list opens: where the focus goes back to after a choice.
QPointer<QWidget> FocoAntesDaLista(const QList<QWidget *> &controles)
{
    QWidget *janela = JanelaDe(controles);
    return janela ? janela->focusWidget() : nullptr;
}

// After a choice the focus is on the filled control (the last one that takes the focus, else
// the first), never at the top of the window; a list opened from that control or from a
// button with the keyboard then moves on to the next control. A list opened by a click from
// another control leaves the focus on the filled one, save a choice of several codes (the
// control shows "VÁRIOS", nothing to type), which moves on.
void Avancar(const QList<QWidget *> &controles, QWidget *focoAntes, bool sempreAvancar = false)
{
    if (controles.isEmpty() || !controles.first()) return;
    QWidget *preenchido = nullptr;
    // There is no break, so the last control that qualifies wins.
    for (QWidget *c : controles)
        if (c && c->isEnabled() && c->isVisibleTo(c->window()) && c->focusPolicy() != Qt::NoFocus) preenchido = c;
    if (!preenchido) {
        FocarProximoControle(controles.first()->window());
        return;
    }
    FocarControle(preenchido);
    // A null focoAntes does not count as coming from the list, so the focus then stays on the
    // filled control unless sempreAvancar is set.
    const bool daLista = sempreAvancar || (focoAntes && (controles.contains(focoAntes) || qobject_cast<QAbstractButton *>(focoAntes)));
    if (daLista) FocarProximoControle(preenchido->window());
}

// Leaves the query closed with its SQL and parameters set; the caller opens it. The caller's
// values start at ":1", parametros[0] going there, because ":0" belongs to the search pattern,
// which starts as "%" so that the first list is not narrowed.
void Preparar(TDataSet &consulta, const QString &sql, bool limitarLinhas, const QVariantList &parametros = {})
{
    // The final ";" goes first, so that the limit lands inside the statement: "select a from t;"
    // becomes "select a from t limit 50;".
    QString s = RemoverPontoVirgulaFinal(sql);
    if (limitarLinhas) s = AcrescentarLimite(s, 50, true);
    consulta.fechar();
    consulta.definirSQL(s);
    if (consulta.quantidadeParametros() > 0) consulta.definirParametro(0, QStringLiteral("%"));
    // the dialog rebinds only the pattern (":0"); these stay as bound
    for (qsizetype i = 0; i < parametros.size(); ++i) consulta.definirParametro(int(i) + 1, parametros[i]);
}

// What sets the entry points apart. destaque is borrowed, not owned: the entry points point it at
// a local of their own, which outlives the call to Executar.
struct Opcoes {
    TFonteDados *fonte = nullptr;
    bool regraTamanho = false;
    bool abrirComAviso = false;
    bool soQuandoAlterou = false;
    const TDestaqueLinha *destaque = nullptr;
    QVariantList parametros;
};

// Returns false for an empty list or when nothing was chosen. After a choice it returns true, or,
// with soQuandoAlterou, whether the controls' texts changed.
bool Executar(const Opcoes &o, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, const QString &sql,
              bool avancarFoco, bool primeirasColunas, bool limitarLinhas)
{
    TDialogoPesquisa dialogo(JanelaDe(controles));
    TFormL *form = &dialogo.form();
    Preparar(*form->QueryLoc, sql, limitarLinhas, o.parametros);
    if (o.abrirComAviso) AbrirTabela(*form->QueryLoc);
    else form->QueryLoc->abrir();
    // Tested before the columns are built and the dialog runs, so an empty list is never shown.
    if (form->QueryLoc->vazio()) {
        ListagemVazia(controles, descricoes);
        return false;
    }
    TOpcoesColunas colunas;
    colunas.fonte = o.fonte;
    colunas.larguraGrade = form->width();
    colunas.regraTamanho = o.regraTamanho;
    form->definirColunas(ColunasPesquisa(*form->QueryLoc, colunas));
    if (o.destaque) form->definirDestaque(*o.destaque);
    // The texts and the focus must be read before exec(): the dialog takes the focus, and
    // Preencher overwrites the texts.
    const QStringList antes = Textos(controles);
    const QPointer<QWidget> focoAntes = FocoAntesDaLista(controles);
    form->exec();
    // A query no longer active after the dialog means that no row was chosen; the controls keep
    // what they had.
    if (!form->QueryLoc->ativo()) {
        if (!controles.isEmpty()) FocarControle(controles.first());
        return false;
    }
    Preencher(*form->QueryLoc, controles, descricoes, primeirasColunas);
    // With soQuandoAlterou, choosing the row whose code is already shown gives false, though the
    // descriptions are written again.
    const bool resultado = o.soQuandoAlterou ? Textos(controles) != antes : true;
    // Comes before the focus moves: entering the next code edit runs EntrarCampoCodigo, which
    // remembers nothing while this is off.
    PodeMemorizar = true;
    if (avancarFoco) Avancar(controles, focoAntes);
    return resultado;
}

} // namespace

// Any choice returns true here, even one that leaves the same code in the controls.
bool PesquisarCodigo(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                     const QString &sql, bool avancarFoco, bool primeirasColunas, bool limitarLinhas, const QVariantList &parametros)
{
    Opcoes o;
    o.fonte = fonte;
    o.parametros = parametros;
    o.regraTamanho = true;
    o.abrirComAviso = true;
    return Executar(o, controles, descricoes, sql, avancarFoco, primeirasColunas, limitarLinhas);
}

// Without a data source; true only when the choice changed a control's text.
bool PesquisarCodigoSemFonte(const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, const QString &sql,
                             bool avancarFoco, bool primeirasColunas, bool limitarLinhas, const QVariantList &parametros)
{
    Opcoes o;
    o.parametros = parametros;
    o.soQuandoAlterou = true;
    o.parametros = parametros;
    return Executar(o, controles, descricoes, sql, avancarFoco, primeirasColunas, limitarLinhas);
}

// Highlights rows by a list of values of one field and a list of colours; the result tells whether
// the controls changed.
bool PesquisarCodigoCores(const QList<QWidget *> &controles, const QList<QWidget *> &descricoes, const QString &sql, const QString &campo,
                          const QStringList &valores, const QList<QColor> &cores, bool avancarFoco, bool primeirasColunas, bool limitarLinhas,
                          const QVariantList &parametros)
{
    TDestaqueLinha destaque;
    destaque.campo = campo;
    destaque.valores = valores;
    destaque.cores = cores;
    Opcoes o;
    o.parametros = parametros;
    o.soQuandoAlterou = true;
    o.destaque = &destaque;
    return Executar(o, controles, descricoes, sql, avancarFoco, primeirasColunas, limitarLinhas);
}

// Like PesquisarCodigoCores, but with a single value and colour, and with the caller's data
// source.
bool PesquisarCodigoDestacando(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                               const QString &sql, bool avancarFoco, bool primeirasColunas, const QString &campoDestaque,
                               const QString &valorDestaque, const QColor &corDestaque, bool limitarLinhas,
                               const QVariantList &parametros)
{
    const TDestaqueLinha destaque{
        .campo = campoDestaque, .valor = valorDestaque, .cor = corDestaque, .valores = {}, .cores = {}};
    Opcoes o;
    o.fonte = fonte;
    o.parametros = parametros;
    o.soQuandoAlterou = true;
    o.destaque = &destaque;
    return Executar(o, controles, descricoes, sql, avancarFoco, primeirasColunas, limitarLinhas);
}

// Uses the query held by DMLoc(), shared between calls. The same SQL as last time, with the query
// still open, goes straight to the dialog without opening the query again here.
bool PesquisarCodigoMemorizado(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                               const QString &sql, bool avancarFoco, bool primeirasColunas, const QString &campoDestaque,
                               const QString &valorDestaque, const QColor &corDestaque, bool limitarLinhas)
{
    // Lives until the method returns, so it also covers the filling of the controls and the focus
    // moves.
    TGuardaPesquisaAberta aberta;
    TDataSet &consulta = *DMLoc().QueryLoc;
    if (sql != UltimoSQLMemorizado || !consulta.ativo()) {
        Preparar(consulta, sql, limitarLinhas);
        DMLoc().ColunaReescrita = -1;
        // The caller's text is kept, not the one Preparar builds with the limit, so that the next
        // call's sql can compare equal.
        UltimoSQLMemorizado = sql;
        consulta.abrir();
        if (consulta.vazio()) {
            UltimoSQLMemorizado.clear();   // an empty result is looked up again next time
            ListagemVazia(controles, descricoes);
            return false;
        }
    }
    TFormL4 form(JanelaDe(controles));
    TOpcoesColunas colunas;
    colunas.fonte = fonte;
    colunas.larguraGrade = form.width();
    form.definirColunas(ColunasPesquisa(consulta, colunas));
    form.definirDestaque({.campo = campoDestaque, .valor = valorDestaque, .cor = corDestaque, .valores = {}, .cores = {}});
    const QStringList antes = Textos(controles);
    const QPointer<QWidget> focoAntes = FocoAntesDaLista(controles);
    form.exec();
    // An active query proves no choice here, since it stays open between calls; the form itself
    // has to say that a row was chosen.
    if (!form.escolhido() || !consulta.ativo() || consulta.vazio()) {
        if (!controles.isEmpty()) FocarControle(controles.first());
        return false;
    }
    Preencher(consulta, controles, descricoes, primeirasColunas);
    PodeMemorizar = true;
    if (avancarFoco) Avancar(controles, focoAntes);
    return Textos(controles) != antes;
}

// Lets the user mark several rows. One resulting code is written like a single choice; several
// leave TextoVarios in the first control and the comma-separated codes in the first description. A
// confirmed choice returns true without comparing texts.
bool PesquisarVarios(TFonteDados *fonte, const QList<QWidget *> &controles, const QList<QWidget *> &descricoes,
                     const QString &sql, bool avancarFoco, bool primeirasColunas, bool limitarLinhas, const QVariantList &parametros)
{
    Q_UNUSED(primeirasColunas);
    TGuardaPesquisaAberta aberta;
    QString s = RemoverPontoVirgulaFinal(sql);
    const qsizetype select = s.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    // The mark becomes column 0 and the caller's columns move up by one: "select parcod, parnom
    // from t" becomes "select cast('' as varchar(1)) as check, parcod, parnom from t", with parcod
    // at 1.
    s = QStringLiteral("select cast('' as varchar(1)) as check, ") + s.mid(select < 0 ? 6 : select + 6).trimmed();
    TFormLAvanc form(JanelaDe(controles));
    TDataSet &consulta = *form.QueryLoc;
    Preparar(consulta, s, limitarLinhas, parametros);
    consulta.abrir();
    if (consulta.vazio()) {
        ListagemVazia(controles, descricoes);
        return false;
    }
    TOpcoesColunas opcoes;
    opcoes.fonte = fonte;
    opcoes.larguraGrade = form.width();
    // Column 0 is the mark, whose grid column is built by hand below.
    opcoes.primeiraColuna = 1;
    TColunaGrade colunaMarca;
    colunaMarca.campo = TFormLAvanc::CampoMarca;
    colunaMarca.titulo = QStringLiteral(" ");   // a blank title, not the field's label
    colunaMarca.largura = 20;
    colunaMarca.alinhamento = Qt::AlignHCenter | Qt::AlignVCenter;
    QList<TColunaGrade> colunas{colunaMarca};
    colunas << ColunasPesquisa(consulta, opcoes);
    form.definirColunas(colunas);
    const QPointer<QWidget> focoAntes = FocoAntesDaLista(controles);
    form.exec();
    if (!form.escolhido() || !consulta.ativo()) {
        if (!controles.isEmpty()) FocarControle(controles.first());
        return false;
    }
    TCampo &marca = consulta.campo(TFormLAvanc::CampoMarca);
    {
        TControlesDesabilitados desabilitados(consulta);
        // The filter reads the mark of the row being tested, so with it on the loops below walk
        // only the rows marked "X".
        consulta.definirFiltro([&marca](TDataSet &) { return marca.texto() == QLatin1String("X"); });
        consulta.definirFiltrado(true);
        QString lista;
        const int n = int(controles.size());
        // Goes column by column, each over all marked rows: with one control and codes 5 and 8 the
        // text is "5,8,", and the last comma is then cut.
        for (int coluna = 1; coluna <= n && coluna < consulta.quantidadeCampos(); ++coluna)
            for (consulta.primeiro(); !consulta.eof(); consulta.proximo()) lista += TextoVariant(consulta.campo(coluna)->valor()) + u',';
        lista.chop(1);
        // The loops end past the last row; the values written below come from the first marked
        // one.
        consulta.primeiro();
        // A comma left in the text means more than one value.
        if (!lista.contains(u',')) {
            if (!controles.isEmpty()) EscreverControle(controles.first(), consulta.campo(1)->valor());
            for (int k = 0; k < descricoes.size(); ++k) {
                // Descriptions follow the mark and the n code columns: with one control the first
                // description reads column 2.
                const int coluna = n + 1 + k;
                EscreverControle(descricoes[k], coluna < consulta.quantidadeCampos() ? consulta.campo(coluna)->valor() : QVariant());
            }
        } else {
            // Only the first control and the first description are written; any others keep their
            // texts.
            if (!controles.isEmpty()) DefinirTextoControle(controles.first(), TextoVarios);
            if (!descricoes.isEmpty()) DefinirTextoControle(descricoes.first(), lista);
        }
        // Switched off before the method ends, so the filter does not stay in force on the query.
        consulta.definirFiltrado(false);
    }
    if (avancarFoco) Avancar(controles, focoAntes, true);
    return true;
}
