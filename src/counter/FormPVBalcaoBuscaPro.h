#pragma once
// "Busca Produto Balcão": the seller finds a priced product for the counter order by typing in
// any column of the list, and inserts the product of the current row (Enter or double click),
// the window staying open for the next one. The list is the session's (BuscaProBalcao.h).
#include "counter/BuscaProBalcao.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QTableWidget;
class QTimer;
class TBarraStatus;

// The read-only list grid of the counter searches ("DBGridB"), its keys filtered by the window.
QTableWidget *GradeBuscaBalcao(QDialog *janela, const QStringList &titulos);

class TFormPVBalcaoBuscaPro : public QDialog {
    Q_OBJECT
public:
    // insere receives the row chosen (the item insert dialog of the order window).
    TFormPVBalcaoBuscaPro(const TContextoBuscaPro &contexto, std::function<void(const TLinhaBuscaPro &)> insere, QWidget *pai = nullptr);

    // An exact code search asked by the order window ("procod", "proref" or "uvecodbar").
    void DefinirBuscaCodigo(const QString &coluna, const QString &valor);
    // Showing: the list as the previous search left it, or loaded again when closed or when
    // a code search is asked; the cursor on the column used last.
    void Exibir();
    // Enter or double click: the current row goes to insere; nothing on an empty list.
    void InsereItem();
    // The list shown again (after a search, F5 or "Sem estoque").
    void MostrarLista();
    // F5 and "Sem estoque": the whole list again, the typed text emptied.
    void Recarregar();
    int ColunaAtual() const;
    void EntrarColuna(int coluna);

    QTableWidget *DBGridB = nullptr;
    TBarraStatus *StatusBar1 = nullptr;
    QCheckBox *cbSemEstoque = nullptr;
    QCheckBox *cbPromocao = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void ClicarTitulo(int coluna);
    std::function<void(const TLinhaBuscaPro &)> m_insere;
    QTimer *Timer1 = nullptr;
    int m_colunaAtual = -1;
};
