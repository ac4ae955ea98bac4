#pragma once
// "Impressão de Etiquetas Zebra" (formimpretiq): the user picks a label layout of the company,
// lists products with their packagings and copies, and sends them to the label engine; the
// engine's progress lines appear in "Comandos da impressora".
#include "framework/forms/FormBase.h"
#include "registers/products/labels/ListaImpressaoEtiqueta.h"

class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

class TFormImprEtiq : public TFormBase {
    Q_OBJECT
public:
    explicit TFormImprEtiq(QWidget *pai = nullptr);

    QToolButton *tbImprimir = nullptr, *tbSair = nullptr;
    QLineEdit *EditLayout = nullptr, *EditLayoutDes = nullptr, *EditIntervalo = nullptr;
    QLineEdit *EditProduto = nullptr, *EditEmbalagem = nullptr, *EditProDes = nullptr, *EditQtde = nullptr;
    QTableWidget *GridLista = nullptr;
    QPlainTextEdit *MemoComandos = nullptr;

    const TListaImpressaoEtiqueta &lista() const { return m_lista; }

    // How the product code is searched: bar code ("C.B.", the first), product code ("Pro.",
    // digits only) or reference ("Ref."); the arrow button cycles them.
    enum class ModoBusca { CodigoBarras, Produto, Referencia };
    QToolButton *bbModo = nullptr, *bbProximoModo = nullptr;
    ModoBusca modoBusca() const { return m_modo; }
    void ProximoModoBusca();

    // Leaving the product: the product found by the mode; with one packaging for sale it is
    // filled in, with several their list opens; nothing found opens the general search.
    void BuscarProduto();
    // The general product search (a space in the code).
    void PesquisarProdutos();
    // Enter in "Num. Cópias": the checks, then the line into the list.
    void IncluirItem();
    void ExcluirLinha(int linha);
    void tbImprimirClick();

private:
    void definirLayout();
    void mostrarLista();
    TListaImpressaoEtiqueta m_lista;
    ModoBusca m_modo = ModoBusca::CodigoBarras;
    bool m_pesquisando = false;
};
