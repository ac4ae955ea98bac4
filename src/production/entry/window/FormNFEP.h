#pragma once
// "Entrada de Produção": records what was produced against an open production order (per item
// the compositions produced now and the total lost, and the lots they went into), reverses a
// produced order and prints the entry. The entry and its checks live in EntradaProducao; this
// window binds the grids and panels to it.
#include "framework/forms/FormBase.h"
#include "production/entry/EntradaProducao.h"

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

class TFormNFEP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFEP(QWidget *pai = nullptr);

    // browse: true after a save, a give-up or a search of produced orders.
    void HabilitarEntrada(bool browse);
    bool emEntrada() const { return m_entrada; }
    void CarregarOrdem(int opcod);
    void IncluirLote();
    void VerificarLoteExistente();
    // Space on "Qtde Já Prod.": the calculator's quantity into this entry's quantity.
    void AbrirCalculadora(int linha);
    // A typed cell of "Qtde" or "Qtde. Perda" into the entry.
    void EditarCelula(int linha, int coluna, const QString &texto);

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();

    TEntradaProducao &entrada() { return m_e; }

    QLineEdit *EditCod = nullptr, *EditDtLanc = nullptr, *EditFunc = nullptr;
    QTableWidget *GridItens = nullptr, *GridLotes = nullptr;
    QPlainTextEdit *Mobs = nullptr;
    QGroupBox *GroupLotes = nullptr;
    QLineEdit *EditLote = nullptr, *EditLoteDes = nullptr, *EditQtdeLote = nullptr;
    QToolButton *bbLote = nullptr, *bbNovoLote = nullptr;

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;

private:
    void criarTela();
    void mostrar();
    void mostrarItens();
    void mostrarLotes();
    int itemAtual() const;
    TEntradaProducao m_e;
    bool m_entrada = false;
    bool m_mostrando = false;
};
