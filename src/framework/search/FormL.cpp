/*
 * Runs the lookup dialog's searches: a key edits the text and restarts the timer, and the timer or
 * Enter leads to ExecutarBusca, which rewrites the SELECT for the selected column when needed and
 * reopens it with the pattern. The last column and text searched are kept so that the same search
 * is not run twice. Closing goes through done, which leaves the query open only after a choice.
 */
#include "framework/search/FormL.h"

#include "framework/crud/BarraStatus.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/search/OrdenacaoPesquisa.h"

#include <QTableView>
#include <QTimer>

namespace {
// No typed text equals it, so the first search always runs.
const QString NenhumaBusca = QStringLiteral("\x01");
} // namespace

TFormL::TFormL(QWidget *pai)
    : TFormPesquisa(pai, QStringLiteral("FormL"), QStringLiteral("Pesquisar"), QSize(690, 487), 90)
{
    m_textoUltimaBusca = NenhumaBusca;
    Timer1->setInterval(400);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { ExecutarBusca(false); });
}

// Resetting the rewritten column to -1 makes the next ExecutarBusca rewrite the SELECT for its own
// column.
void TFormL::ReescreverSQLColuna(const QString &campo)
{
    const QString sql = QueryLoc->sql();
    QueryLoc->fechar();
    QueryLoc->definirSQL(SQLBuscaNaColuna(sql, campo, true));
    definirColunaReescrita(-1);
}

void TFormL::ExecutarBusca(bool forcado)
{
    const int coluna = colunaSelecionada();
    TCampo *c = campoColuna(coluna);
    if (quantidadeColunas() == 0 || !c) return;
    const QString texto = textoDigitado().trimmed();
    if (coluna == m_colunaUltimaBusca && texto == m_textoUltimaBusca) return;
    const bool texto_ = ColunaTexto(c->tipo());
    // This returns before the search is recorded, so after "a" on a text column the timer does
    // nothing, yet Enter can still run it. An empty text passes and searches again.
    if (!texto.isEmpty() && texto_ && texto.size() < 2 && !forcado) return;
    if (coluna != colunaReescrita()) reescreverPara(coluna, true);
    reabrirCom(PadraoPesquisa(texto, texto_, c->nome()));
    m_colunaUltimaBusca = coluna;
    m_textoUltimaBusca = texto;
}

void TFormL::teclaDigitada(QChar tecla)
{
    if (tecla == u'\r') {
        Timer1->stop();
        // Enter searches only a text typed and not searched yet: a row clicked in another column
        // (nothing typed there) stays the chosen one, not the first of the list reopened
        if (!textoDigitado().trimmed().isEmpty() || !QueryLoc->ativo()) ExecutarBusca(true);
        escolher();
        return;
    }
    if (tecla == QChar(27)) {
        Timer1->stop();
        QueryLoc->fechar();
        reject();
        return;
    }
    // Each accepted key restarts the 400 ms, so quick typing ends in one search.
    if (editarTexto(tecla)) Timer1->start();
}

void TFormL::colunaEntrou(int coluna)
{
    // A search still waiting would read the newly selected column when the timer fires, not the
    // one typed for.
    Timer1->stop();
    TFormPesquisa::colunaEntrou(coluna);
}

void TFormL::tituloClicado(int coluna)
{
    TCampo *c = campoColuna(coluna);
    if (!c) return;
    Timer1->stop();
    reescreverPara(coluna, true);
    selecionarColuna(coluna);
    reabrirCom(QStringLiteral("%"));
    // The list was reopened with "%", not with a typed text, so the marker lets the next search
    // run whatever the text is.
    m_textoUltimaBusca = NenhumaBusca;
    m_colunaUltimaBusca = coluna;
    atualizarBarraColuna(coluna);
    DBGridB->setFocus(Qt::OtherFocusReason);
}

void TFormL::escolher()
{
    if (!QueryLoc->ativo() || QueryLoc->vazio()) return;
    // Set before accept(), which calls done(): there the flag decides whether the query stays
    // open.
    m_escolhido = true;
    accept();
}

void TFormL::duploClique() { escolher(); }

void TFormL::done(int resultado)
{
    Timer1->stop();
    if (!m_escolhido) QueryLoc->fechar();
    TFormPesquisa::done(resultado);
}

void TFormL::showEvent(QShowEvent *evento)
{
    TFormPesquisa::showEvent(evento);
    if (!ConfigurarColunasAoExibir) return;
    if (QueryLoc->ativo() && quantidadeColunas() > 0) {
        if (colunaSelecionada() < 0) selecionarColuna(0);
        colunaEntrou(colunaSelecionada());
        m_colunaUltimaBusca = colunaSelecionada();
        // A list already open on showing counts as the search of an empty text, so it is not
        // reopened until the text or column changes.
        m_textoUltimaBusca.clear();
    } else if (!QueryLoc->ativo()) {
        ReaplicarOrdenacaoPesquisa(DBGridB);
    }
    DBGridB->setFocus(Qt::OtherFocusReason);
}

TDialogoPesquisa::TDialogoPesquisa(QWidget *pai) : m_form(std::make_unique<TFormL>(pai))
{
    FormL = m_form.get();
    if (BancoPesquisa) m_form->QueryLoc->definirBanco(BancoPesquisa);
}

// FormL is cleared before the members go; m_form is then released ahead of m_aberta, which was
// declared first.
TDialogoPesquisa::~TDialogoPesquisa() { FormL = nullptr; }
