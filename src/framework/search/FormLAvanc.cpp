/*
 * Lets the user tick several rows by writing "X" into a field of the result set itself, so the
 * marks travel with the open query. Keys and title clicks are caught here first: those for column
 * 0 change marks, the rest go on to the base class's search and sort. m_escolhido must be set
 * before accept, because done reads it to decide whether the query stays open.
 */
#include "framework/search/FormLAvanc.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/GlobaisPesquisa.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>

TFormLAvanc::TFormLAvanc(QWidget *pai)
    : TFormPesquisa(pai, QStringLiteral("FormLAvanc"), QStringLiteral("Localização"), QSize(750, 487), 200)
{
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this); });
    Timer1->start();
}

int TFormLAvanc::quantidadeMarcados() const
{
    TCampo *c = QueryLoc->ativo() ? QueryLoc->localizarCampo(CampoMarca) : nullptr;
    if (!c) return 0;
    int n = 0;
    for (int i = 0; i < QueryLoc->quantidadeRegistros(); ++i)
        if (c->textoDeEdicao(QueryLoc->valorNaPosicao(i, *c)) == QLatin1String("X")) ++n;
    return n;
}

void TFormLAvanc::marcarDesmarcar()
{
    TCampo *c = QueryLoc->ativo() && !QueryLoc->vazio() ? QueryLoc->localizarCampo(CampoMarca) : nullptr;
    if (!c) return;
    QueryLoc->editar();
    c->definirValor(c->texto() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    QueryLoc->gravar();
}

void TFormLAvanc::marcarTodos()
{
    TCampo *c = QueryLoc->ativo() ? QueryLoc->localizarCampo(CampoMarca) : nullptr;
    if (!c) return;
    // The title holds the state of the last click, not a count of the rows: a title other than "X"
    // marks all rows, "X" clears them all, and single marks set before are overwritten.
    const QString novo = tituloColuna(0) == QLatin1String("X") ? QString() : QStringLiteral("X");
    modelo()->definirTituloColuna(0, novo.isEmpty() ? QStringLiteral(" ") : novo);   // a blank title, not the field's label
    // The loop leaves the cursor at the end, so the user's row is remembered and restored before
    // the controls are enabled again.
    const qint64 marcador = QueryLoc->marcador();
    {
        TControlesDesabilitados desabilitados(*QueryLoc);
        for (QueryLoc->primeiro(); !QueryLoc->eof(); QueryLoc->proximo()) {
            QueryLoc->editar();
            c->definirValor(novo);
            QueryLoc->gravar();
        }
        QueryLoc->irParaMarcador(marcador);
    }
}

void TFormLAvanc::teclaDigitada(QChar tecla)
{
    if (tecla == u' ' && colunaSelecionada() == 0) {
        marcarDesmarcar();
        return;
    }
    // Enter cannot be left to the base class, which would call duploClique, and here that just
    // toggles a mark.
    if (tecla == u'\r') {
        if (!QueryLoc->ativo() || QueryLoc->vazio()) return;
        if (quantidadeMarcados() == 0) marcarDesmarcar();
        m_escolhido = true;
        accept();
        return;
    }
    // the check column is not searched: typed there, the search goes to the column of the
    // last search
    if (tecla != QChar(27) && colunaSelecionada() == 0) {
        if (quantidadeColunas() < 2) return;
        // A remembered column of 0, or one past the last, gives column 1, the first searchable
        // one.
        selecionarColuna(UltimaColunaPesquisa > 0 && UltimaColunaPesquisa < quantidadeColunas() ? UltimaColunaPesquisa : 1);
    }
    TFormPesquisa::teclaDigitada(tecla);
}

void TFormLAvanc::tituloClicado(int coluna)
{
    if (coluna == 0) {
        marcarTodos();
        return;
    }
    TFormPesquisa::tituloClicado(coluna);
}

void TFormLAvanc::duploClique() { marcarDesmarcar(); }

void TFormLAvanc::done(int resultado)
{
    Timer1->stop();
    if (!m_escolhido) QueryLoc->fechar();
    PesquisaDescendente = false;
    TFormPesquisa::done(resultado);
}

void TFormLAvanc::showEvent(QShowEvent *evento)
{
    TFormPesquisa::showEvent(evento);
    if (UltimaColunaPesquisa == 0 || UltimaColunaPesquisa >= quantidadeColunas()) UltimaColunaPesquisa = 1;
    // Goes through the title click so that the rows are sorted and the SELECT is written for that
    // column; the cursor then returns to column 0, where a blank marks at once.
    if (quantidadeColunas() > 1) tituloClicado(UltimaColunaPesquisa);
    selecionarColuna(0);
    DBGridB->setFocus(Qt::OtherFocusReason);
}
