#pragma once
// The modal list in which the user picks the invoice a return refers to (TFormLNF): the
// company's invoices of the mode's kind, optionally of one loading, the items of the
// highlighted one with what is still returnable, a search typed into a column of the list,
// and OK only for an invoice that can still be returned. The caller sets Modo and
// FiltroAdicional, shows it, and after OK reads the chosen row from QueryNF(). The statements
// are those of ListaNotasDevolucao.h.
#include "framework/db/FiltroSQL.h"
#include "sales/invoicing/ListaNotasDevolucao.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;
class QToolButton;
class TDataSet;

class TFormLNF : public QDialog {
    Q_OBJECT
public:
    explicit TFormLNF(QWidget *pai = nullptr);
    ~TFormLNF() override;

    QChar Modo = QLatin1Char('N');
    TFiltroSQL FiltroAdicional;
    // Future sales (TFormLNFVF): the sales that may receive a delivery ("N") or the deliveries
    // ("L"); only the company's own issue when asked; the join a sale must pass ("N").
    bool VendaFutura = false;
    bool EmissaoPropria = false;
    TFiltroSQL Juncao;

    QLineEdit *EditCarCod = nullptr;
    QToolButton *BotaoListaCarregamento = nullptr;   // "Listagem de Carregamentos"
    QLabel *LabelCarData = nullptr, *LabelCarMotorista = nullptr;
    QGroupBox *GroupDevolucao = nullptr;
    QRadioButton *RadioTotal = nullptr, *RadioParcial = nullptr;
    QTableView *DBGridNF = nullptr, *DBGridItens = nullptr;
    QLabel *PainelBusca = nullptr, *PainelTexto = nullptr;

    TDataSet &QueryNF() { return *m_nf; }
    TDataSet &QueryNFItens() { return *m_itens; }
    // 0 "Total", 1 "Parcial", -1 no choice.
    int Devolucao() const;

    // What showing does: caption and panels by mode, then the list.
    void Preparar();
    // Builds and opens the list (the typed search kept).
    void ListarNotas();
    // The acceptance of OK: a refusal is shown as a warning and the dialog stays.
    void Aceitar();
    // A key typed into the list grid: narrows the list by the current column.
    void DigitarBusca(QChar tecla);
    // The loading typed in the code edit looked up; the list rebuilt when found.
    void ConfirmarCarregamento();
    // The list of loadings (the button, a space in the code edit, a click on "Devolução"):
    // the one chosen goes into the code edit and the list is rebuilt.
    void ListarCarregamentos();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void abrirItens();
    void entrarColuna(int coluna);

    std::unique_ptr<TDataSet> m_nf, m_itens;
    QString m_colunaBusca = QStringLiteral("nfnum");
    QString m_textoBusca;
    bool m_buscaTexto = false;
    QString m_carregamentoLembrado;
};
