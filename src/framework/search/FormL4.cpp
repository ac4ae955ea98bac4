/*
 * Runs the search dialog over one query kept in a function-local static, so its rows and SQL
 * outlast each window. Choosing a row sets m_escolhido and leaves the query standing on it for the
 * caller to read. done stores the selected column in UltimaColunaL4, and showEvent goes back to
 * it.
 */
#include "framework/search/FormL4.h"

#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/search/GlobaisPesquisa.h"

#include <QApplication>
#include <QTableView>
#include <QTimer>

// m_consulta is declared before m_fonte, so it exists when the source is built on it and is
// destroyed after it.
TDMLoc::TDMLoc() : m_consulta(std::make_unique<TDataSet>()), m_fonte(std::make_unique<TFonteDados>(m_consulta.get()))
{
    m_consulta->nome = QStringLiteral("QueryLoc");
    QueryLoc = m_consulta.get();
    DsLoc = m_fonte.get();
}

TDMLoc::~TDMLoc() = default;

TDMLoc &DMLoc()
{
    static TDMLoc dm;
    return dm;
}

TFormL4::TFormL4(QWidget *pai)
    : TFormPesquisa(pai, QStringLiteral("FormL4"), QStringLiteral("Pesquisar"), QSize(728, 487), 90, DMLoc().QueryLoc,
                    DMLoc().DsLoc)
{
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this); });
    Timer1->start();
}

void TFormL4::desistir()
{
    m_escolhido = false;
    reject();
}

void TFormL4::duploClique()
{
    if (!QueryLoc->ativo() || QueryLoc->vazio()) return;
    m_escolhido = true;
    accept();
}

void TFormL4::done(int resultado)
{
    Timer1->stop();
    UltimaColunaL4 = std::max(0, colunaSelecionada());
    PesquisaDescendente = false;
    TFormPesquisa::done(resultado);
}

void TFormL4::showEvent(QShowEvent *evento)
{
    TFormPesquisa::showEvent(evento);
    // A remembered column that this grid does not have, such as 6 in a grid of 4, falls back to 0.
    const int coluna = UltimaColunaL4 >= 0 && UltimaColunaL4 < quantidadeColunas() ? UltimaColunaL4 : 0;
    selecionarColuna(coluna);
    atualizarBarraColuna(coluna);
    DBGridB->setFocus(Qt::OtherFocusReason);
}
