#pragma once
// "Atualização de Entradas": the company's pending or updated entry invoices, their items with
// unit costs and price suggestion, the release of the marked ones ("&Liberar") through the
// entry update, and the price-suggestion or ST report of a marked one.
#include "framework/forms/FormBase.h"
#include "purchasing/entry/DMAtuEntr.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFormAtuEntr;
inline TFormAtuEntr *FormAtuEntr = nullptr;

class TFormAtuEntr : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("ATUALIZAÇÃO DE ENTRADA[v24.12.17.01]");

    explicit TFormAtuEntr(QWidget *pai = nullptr);
    ~TFormAtuEntr() override;

    TDMAtuEntr &DM() { return m_dm; }

    QLabel *PanelTitulo;
    QLineEdit *EditForCod, *EditForDes;
    QToolButton *bbFor;
    QDateEdit *Dti, *Dtf;
    QCheckBox *cbQualquerdata, *cbAtualizarCustos, *chkLevantamentoST;
    QRadioButton *rbPendente, *rbAtualizado;   // "Situação"
    QPushButton *tbSelecionar, *tbLiberar, *tbSugestao;
    QTableView *DBGridFornNF, *DBGridItens;

    void Selecionar();
    void Liberar();
    void ImprimirSugestao();
    void MarcarNota(int linha, bool marcada);
    void MarcarTodas();

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormDestroy(QObject *sender) override;
    int topicoAjudaJanela() const override { return 54; }

private:
    void habilitarBotoes(bool processando);
    void limparTela();
    void mostrarNotas();
    void mostrarItens();
    TFiltroAtuEntr filtro() const;

    TDMAtuEntr m_dm;
    bool m_selecionada = false;
    QStandardItemModel *m_notas, *m_itens;
};
