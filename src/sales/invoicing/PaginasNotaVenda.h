#pragma once
// What the windows that act on a sale invoice (the customer return, the future-sale delivery)
// build and show alike: the title panel over the toolbar, the pages "Nota Fiscal" and "Itens da
// Nota", the items' grid over the batches' group, a grid cell, and the batches of the current
// item. Each window keeps its own fields, columns, captions, rights and rules.
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The toolbar's buttons, in its order: "&Novo", "&Gravar", "Excluir", "&Imprimir", "&Buscar", "&Sair".
struct TBotoesNotaVenda {
    QPushButton **novo, **gravar, **excluir, **imprimir, **buscar, **sair;
};
// "PanelTitulo" with the title, then the toolbar, on the window's layout.
void MontarBarraNotaVenda(QWidget *corpo, QVBoxLayout *layout, const QString &titulo, const TBotoesNotaVenda &botoes);

// The toolbar's buttons on the window's actions: Novo, Gravar, Excluir, Imprimir, Buscar, and
// "&Sair" closing it.
template <class Janela>
void LigarBarraNotaVenda(Janela *j)
{
    QObject::connect(j->tbNovo, &QPushButton::clicked, j, [j] { j->Novo(); });
    QObject::connect(j->tbGravar, &QPushButton::clicked, j, [j] { j->Gravar(); });
    QObject::connect(j->tbExcluir, &QPushButton::clicked, j, [j] { j->Excluir(); });
    QObject::connect(j->tbImprimir, &QPushButton::clicked, j, [j] { j->Imprimir(); });
    QObject::connect(j->tbBuscar, &QPushButton::clicked, j, [j] { j->Buscar(); });
    QObject::connect(j->tbSair, &QPushButton::clicked, j, [j] { j->close(); });
}

// "PageControl1" with its pages "Nota Fiscal" and "Itens da Nota", taking the rest of the layout.
struct TPaginasNotaVenda {
    QTabWidget *paginas;
    QWidget *nota, *itens;
    QVBoxLayout *layoutNota, *layoutItens;
};
TPaginasNotaVenda MontarPaginasNotaVenda(QWidget *corpo, QVBoxLayout *layout);

// The items need the operation first: going to the items page with the operation edit empty
// (while exigir, when given, holds) comes back to the first page with "Informe a Operação para
// prosseguir.".
void ExigirOperacaoNotaVenda(QWidget *janela, QTabWidget *paginas, QLineEdit *operacao, const std::function<bool()> &exigir = {});

// On the items page: the items' grid, and under it "Lotes usados" ("GroupLotes") with the
// batches' grid; both made as children of pai.
struct TGradesNotaVenda {
    QTableWidget *itens, *lotes;
    QGroupBox *grupoLotes;
};
TGradesNotaVenda MontarGradesNotaVenda(QVBoxLayout *pagina, QWidget *pai, const char *nomeItens, const QStringList &titulosItens,
                                       const char *nomeLotes, const QStringList &titulosLotes);

// The save of the window: a refusal shown as a warning, a question answered no (Abortar)
// silent; true when it went through.
bool GravarNotaVenda(const std::function<void()> &gravar);

// A grid cell, read only unless editavel.
QTableWidgetItem *CelulaNotaVenda(const QString &texto, bool editavel);

// The batch rows of the item of that row shown and the others hidden (a batch without
// packaging belongs to any packaging of its product). True when the item has some; false too
// when there is no such item.
template <class Item, class Lote>
bool MostrarLotesDoItemNotaVenda(QTableWidget *grade, const std::vector<Item> &itens, const std::vector<Lote> &lotes, int linha)
{
    if (linha < 0 || linha >= int(itens.size())) return false;
    const Item &item = itens[size_t(linha)];
    bool algum = false;
    for (int l = 0; l < grade->rowCount() && l < int(lotes.size()); ++l) {
        const Lote &lote = lotes[size_t(l)];
        const bool doItem = lote.produto == item.produto && (lote.embalagem == 0 || lote.embalagem == item.embalagem);
        grade->setRowHidden(l, !doItem);
        algum = algum || doItem;
    }
    return algum;
}
