/*
 * Builds the common parts of a sales invoice window: title and toolbar, the two pages, and the
 * item and lot grids. It also holds two shared behaviours, sending the user back from the items
 * page while the operation is blank and turning a failed save into a message. Created widgets are
 * returned through structs or the caller's pointers, and their Qt parents own them.
 */
#include "sales/invoicing/PaginasNotaVenda.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void MontarBarraNotaVenda(QWidget *corpo, QVBoxLayout *layout, const QString &titulo, const TBotoesNotaVenda &botoes)
{
    auto *painel = new QLabel(titulo, corpo);
    painel->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(painel);
    auto *barra = new QHBoxLayout;
    const struct {
        QPushButton **botao;
        const char *nome;
        QString texto;
    } lista[] = {{botoes.novo, "tbNovo", QStringLiteral("&Novo")},          {botoes.gravar, "tbGravar", QStringLiteral("&Gravar")},
                 {botoes.excluir, "tbExcluir", QStringLiteral("Excluir")},  {botoes.imprimir, "tbImprimir", QStringLiteral("&Imprimir")},
                 {botoes.buscar, "tbBuscar", QStringLiteral("&Buscar")},    {botoes.sair, "tbSair", QStringLiteral("&Sair")}};
    // Each address in botoes is written to without a test, so all six must point to a real
    // pointer.
    for (const auto &b : lista) {
        *b.botao = new QPushButton(b.texto, corpo);
        (*b.botao)->setObjectName(QString::fromLatin1(b.nome));
        barra->addWidget(*b.botao);
    }
    barra->addStretch();
    layout->addLayout(barra);
}

TPaginasNotaVenda MontarPaginasNotaVenda(QWidget *corpo, QVBoxLayout *layout)
{
    TPaginasNotaVenda p;
    p.paginas = new QTabWidget(corpo);
    p.paginas->setObjectName(QStringLiteral("PageControl1"));
    p.nota = new QWidget(p.paginas);
    p.layoutNota = new QVBoxLayout(p.nota);
    p.itens = new QWidget(p.paginas);
    p.layoutItens = new QVBoxLayout(p.itens);
    // The order of these two calls fixes the indexes, 0 for the invoice and 1 for the items, which
    // ExigirOperacaoNotaVenda uses as plain numbers.
    p.paginas->addTab(p.nota, QStringLiteral("Nota Fiscal"));
    p.paginas->addTab(p.itens, QStringLiteral("Itens da Nota"));
    layout->addWidget(p.paginas, 1);
    return p;
}

void ExigirOperacaoNotaVenda(QWidget *janela, QTabWidget *paginas, QLineEdit *operacao, const std::function<bool()> &exigir)
{
    // With janela as context, the connection ends when the window is destroyed. The page control
    // and the edit are captured as pointers and must live as long as it does.
    QObject::connect(paginas, &QTabWidget::currentChanged, janela, [paginas, operacao, exigir](int pagina) {
        // An empty exigir means the operation is always required; one that returns false waives
        // it.
        if (pagina != 1 || (exigir && !exigir()) || !operacao->text().trimmed().isEmpty()) return;
        // This fires currentChanged again with page 0, which returns at the first test, so there
        // is no loop.
        paginas->setCurrentIndex(0);
        MostrarMensagem(QStringLiteral("Informe a Operação para prosseguir."), tmInformacao);
    });
}

TGradesNotaVenda MontarGradesNotaVenda(QVBoxLayout *pagina, QWidget *pai, const char *nomeItens, const QStringList &titulosItens,
                                       const char *nomeLotes, const QStringList &titulosLotes)
{
    TGradesNotaVenda g;
    // Both grids start with no rows and take their column count from the titles. The stretches 3
    // and 1 give the items about three quarters of the spare height.
    g.itens = new QTableWidget(0, int(titulosItens.size()), pai);
    g.itens->setObjectName(QString::fromLatin1(nomeItens));
    g.itens->setHorizontalHeaderLabels(titulosItens);
    pagina->addWidget(g.itens, 3);
    g.grupoLotes = new QGroupBox(QStringLiteral("Lotes usados"), pai);
    g.grupoLotes->setObjectName(QStringLiteral("GroupLotes"));
    auto *gl = new QVBoxLayout(g.grupoLotes);
    g.lotes = new QTableWidget(0, int(titulosLotes.size()), g.grupoLotes);
    g.lotes->setObjectName(QString::fromLatin1(nomeLotes));
    g.lotes->setHorizontalHeaderLabels(titulosLotes);
    gl->addWidget(g.lotes);
    pagina->addWidget(g.grupoLotes, 1);
    return g;
}

// True only when gravar ran to its end, so the caller can decide whether to go on. Exceptions of
// other types are not caught here.
bool GravarNotaVenda(const std::function<void()> &gravar)
{
    try {
        gravar();
        return true;
    } catch (const Abortar &) {
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

QTableWidgetItem *CelulaNotaVenda(const QString &texto, bool editavel)
{
    auto *c = new QTableWidgetItem(texto);
    // Clears just the editable flag, so the cell can still be selected.
    if (!editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}
