/*
 * Lets the user pick a row and feeds it into the query of the window that asked for it. showEvent
 * first puts the cursor on the row the caller already stands on, so the dialog opens at the
 * present choice. duploClique copies the picked fields into the caller's parameters while QueryLoc
 * is still open; accept then leads to done, which closes QueryLoc on any result. Row colours work
 * through corLinha, which the base class's painter calls.
 */
#include "framework/search/FormL2.h"

#include "framework/data/Campo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/search/GlobaisPesquisa.h"
#include "framework/text/TextoVariant.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QTimer>

TFormL2::TFormL2(QWidget *pai)
    : TFormPesquisa(pai, QStringLiteral("FormL2"), QStringLiteral("Pesquisar"), QSize(750, 487), 90)
{
    Label2 = new QLabel(QStringLiteral("*Linha em vermelho INATIVOS*"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The cast relies on the base constructor giving Panel1 a QVBoxLayout; position 0 puts the
    // label above the grid.
    static_cast<QBoxLayout *>(Panel1->layout())->insertWidget(0, Label2);
    connect(Timer1, &QTimer::timeout, this, [this] { QApplication::alert(this); });
    Timer1->start();
}

void TFormL2::definirColoracao(const QString &campo, const QStringList &valores, const QList<QColor> &cores)
{
    const QStringList v = valores.mid(0, 7);
    const QList<QColor> c = cores.mid(0, 7);
    // The lists are captured by value, so the caller's own may go away. With three values and two
    // colours, the third value is not compared and its rows stay black.
    corLinha = [this, campo, v, c](int linha) -> QColor {
        TCampo *f = QueryLoc->ativo() ? QueryLoc->localizarCampo(campo) : nullptr;
        if (!f || linha < 0 || linha >= QueryLoc->quantidadeRegistros()) return QColor(Qt::black);
        const QString texto = f->textoDeEdicao(QueryLoc->valorNaPosicao(linha, *f));
        for (qsizetype i = 0; i < v.size() && i < c.size(); ++i)
            if (v[i] == texto) return c[i];
        return QColor(Qt::black);
    };
}

void TFormL2::duploClique()
{
    if (!QueryLoc->ativo() || QueryLoc->vazio()) return;
    TDataSet *chamador = FonteDadosChamador ? FonteDadosChamador->dataSet() : nullptr;
    if (chamador) {
        chamador->fechar();
        const int n = chamador->quantidadeParametros();
        // Parameter i takes field i of the row: two parameters and five fields copy fields 0 and
        // 1. The shorter of the two counts ends the loop.
        for (int i = 0; i < n && i < QueryLoc->quantidadeCampos(); ++i) chamador->definirParametro(i, QueryLoc->campo(i)->valor());
        AbrirTabela(*chamador);
    }
    accept();
}

void TFormL2::done(int resultado)
{
    Timer1->stop();
    PesquisaDescendente = false;
    QueryLoc->fechar();
    TFormPesquisa::done(resultado);
}

void TFormL2::showEvent(QShowEvent *evento)
{
    TFormPesquisa::showEvent(evento);
    ReaplicarOrdenacaoPesquisa(DBGridB);
    TDataSet *chamador = FonteDadosChamador ? FonteDadosChamador->dataSet() : nullptr;
    if (chamador && chamador->ativo() && chamador->quantidadeCampos() > 0 && QueryLoc->ativo()) {
        TCampo *primeiro = chamador->campo(0);
        // The match goes by field name, so nothing moves when the search does not return a field
        // named like the caller's first one.
        if (!VariantVazio(primeiro->valor()) && QueryLoc->localizarCampo(primeiro->nome()))
            QueryLoc->localizar(primeiro->nome(), primeiro->valor());
    }
    QApplication::alert(this);
    if (LayoutFixo) aplicarLayoutFixo();
    DBGridB->setFocus(Qt::OtherFocusReason);
}

void TFormL2::aplicarLayoutFixo()
{
    static const int larguras[] = {37, 24, 232, 112, 100, 105, 62, 116, 169, 22};
    static const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft,
                                                 Qt::AlignRight, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft};
    QList<TColunaGrade> colunas = modelo()->colunas();
    // A grid of four columns uses the first four entries; columns past the tenth keep their own
    // layout.
    for (int i = 0; i < 10 && i < colunas.size(); ++i) {
        colunas[i].largura = larguras[i];
        colunas[i].alinhamento = alinhamentos[i] | Qt::AlignVCenter;
    }
    definirColunas(colunas);
    // With no column selected yet, -1 becomes column 0.
    selecionarColuna(std::max(0, colunaSelecionada()));
}
