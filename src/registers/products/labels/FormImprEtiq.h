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

    // Leaving the product: with one packaging for sale it is filled in.
    void BuscarProduto();
    // Enter in "Num. Cópias": the checks, then the line into the list.
    void IncluirItem();
    void ExcluirLinha(int linha);
    void tbImprimirClick();

private:
    void definirLayout();
    void mostrarLista();
    TListaImpressaoEtiqueta m_lista;
};
