#pragma once
// "Sugestão de Preço": the entry invoices of a period, the ideal sale price of their items in
// a price book, the items whose cost moved beyond a percentage in red, and the sheet of the
// marked invoices on a dot-matrix printer (or the desktop file) or a drawn landscape page.
#include "framework/forms/FormBase.h"
#include "purchasing/entry/RelatorioSugestaoPreco.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFormSugestao_Preco : public TFormBase {
    Q_OBJECT
public:
    explicit TFormSugestao_Preco(QWidget *pai = nullptr);

    QDateEdit *Dinicio, *Dfim;
    QLineEdit *EditForCod, *EditForDes, *EditLPCod, *EditLPDes, *EditPerc;
    QToolButton *bbFor, *bbLP;
    QCheckBox *cbNaoAtualizadas;
    QTableView *DBGridNF, *DBGridNFI;
    QPushButton *tbSelecionar, *tbImprimir, *tbAjuda, *tbSair;
    QString TipoImpressora;

    void Selecionar();
    void Imprimir();
    // the marked invoices (check column "X")
    QList<int> NotasMarcadas() const;
    void MarcarNota(int linha, bool marcada);
    const QList<TNotaSugestao> &NotasCarregadas() const { return m_notas; }

    void FormShow(QObject *sender) override;
    int topicoAjudaJanela() const override { return 47; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void alternarNota(int linha);
    void mostrarItens();
    TFiltroSugestaoPreco filtro() const;
    TCabecalhoSugestao cabecalho() const;
    QStandardItemModel *m_notasModelo, *m_itensModelo;
    QList<TNotaSugestao> m_notas;
    QDate m_inicio, m_fim;
};
