#pragma once
// "Manutenção de estoque pendente" (formmanestpend): the products of the logged company with
// pending stock, the quantity to release typed per row, and the destination: release for sale
// (LiberarPendentes, one transaction), a damage invoice or a customer return (the window of
// other outgoing invoices opens; nothing is posted here), or release and convert (the stock
// conversion window opens).
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "stock/pending/EstoquePendente.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

class TFormManEstPend;
inline TFormManEstPend *FormManEstPend = nullptr;

class TFormManEstPend : public TFormBase {
    Q_OBJECT
public:
    explicit TFormManEstPend(QWidget *pai = nullptr);

    QToolButton *tbNova = nullptr, *tbGravar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditForn = nullptr, *EditDep = nullptr, *EditSec = nullptr, *EditCat = nullptr, *EditSCat = nullptr, *EditMarca = nullptr,
              *EditFam = nullptr;
    QCheckBox *cbDispVenda = nullptr, *cbCrescente = nullptr;
    QComboBox *cbOrdem = nullptr;
    QRadioButton *rbLiberar = nullptr, *rbNotaAvaria = nullptr, *rbConverter = nullptr, *rbDevolucao = nullptr;
    QTableWidget *Grade = nullptr;

    void tbNovaClick();
    void tbGravarClick();
    void tbImprimirClick();
    bool Digitando() const { return m_digitando; }
    const QList<TPendente> &Linhas() const { return m_linhas; }

    int topicoAjudaJanela() const override { return 108; }

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void ajustarEstado(bool digitando);
    bool lerQuantidades();
    bool gravar();
    TFiltroPendente filtro() const;
    QList<TPendente> m_linhas;
    QList<QToolButton *> m_botoesFiltro;
    bool m_digitando = false;
    TInstanciaJanela<TFormManEstPend> m_instancia{FormManEstPend, this};
};
