#pragma once
// "Conversão de Estoque" (formproconvert): a final product chosen from those with sources,
// the quantity of each source typed in the grid, and the conversion (ConverterEstoque) with
// its log. Idle: "&Novo" and "&Sair"; editing: "&Gravar" and the "Qtde" column.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/conversion/ConversaoEstoque.h"

class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

class TFormProConvert;
inline TFormProConvert *FormProConvert = nullptr;

class TFormProConvert : public TFormBase {
    Q_OBJECT
public:
    explicit TFormProConvert(QWidget *pai = nullptr);

    QToolButton *tbNovo = nullptr, *tbGravar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditPro = nullptr, *EditProRef = nullptr, *EditProDes = nullptr, *EditEmbDes = nullptr, *EditEstQtde = nullptr,
              *EditEstCusto = nullptr;
    QTableWidget *DBGridProConvert = nullptr;
    QTabWidget *Paginas = nullptr;
    QTextEdit *Log = nullptr;

    // "&Novo": the final-product list, then AbrirProdutoFinal.
    void bbProClick();
    // The final product chosen: its sources with quantities 0, editing state.
    bool AbrirProdutoFinal(int produto);
    void tbGravarClick();
    bool Editando() const { return m_editando; }

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void ajustarEstado(bool editando);
    void mostrarOrigens();
    TProdutoFinalConversao m_final;
    QList<TOrigemConversao> m_origens;
    bool m_editando = false;
    TInstanciaJanela<TFormProConvert> m_instancia{FormProConvert, this};
};
