#pragma once
// "Pagamento com Cheque" of third parties' documents (key "formpagdoc"): payables of a supplier
// and received cheques, each list filled by "Busca de Documentos", marked and given their paid
// values and dates; the difference between the two totals names a new document to pay or to
// receive. "&Gravar" pays everything in one transaction (TServicoPagamentoDocumentos).
#include "finance/cash/BuscaDocumentos.h"
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class TFormPagDoc;
inline TFormPagDoc *FormPagDoc = nullptr;

class TFormPagDoc : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPagDoc(QWidget *pai = nullptr);
    // F1 and "A&juda" open the help of the payments with received documents
    int topicoAjudaJanela() const override { return 61; }

    void Novo();
    void Limpar();
    // Fills the list of the side (f.pagar) by the search's filters, leaving out the cheques listed.
    void BuscarDocumentos(TFiltrosBuscaDocumentos f);
    // Opens "Busca de Documentos" for the side.
    void AbrirBusca(bool pagar);
    void MarcarLinha(bool pagar);
    void MarcarTodas(bool pagar);
    void CalcularDiferenca();
    bool Gravar();   // true when paid
    bool Aberto() const { return m_aberto; }

    TListaSelecao ListaPag, ListaRec;
    QTableView *DBGrid1, *DBGrid2;
    QPushButton *tbNovo, *tbGravar, *tbAjuda, *tbSair, *bbSelPag, *bbSelRec;
    QLabel *LabelTotalPag, *LabelTotalPagoPag, *LabelTotalRec, *LabelTotalPagoRec;
    QLineEdit *EditPagCxCod, *EditPagCxDes, *EditRecCxCod, *EditRecCxDes;
    QCheckBox *CheckPagAgrupLanc, *CheckRecAgrupLanc;
    QGroupBox *GroupDiferenca;
    QLineEdit *EditDifValor, *EditTCCod, *EditTCDes, *EditConta, *EditContaDes, *EditCC_id, *EditCCDes, *EditDifCxCod, *EditDifCxDes, *EditBanco,
        *EditAgencia, *EditContaCorrente, *EditDocCheque;
    QDateEdit *MEditVenc;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void Habilitar(bool aberto);
    void AtualizarTotais();
    bool ConfirmarLado(TListaSelecao &lista, bool agrupar);
    bool m_aberto = false;
    bool m_tituloPag = false, m_tituloRec = false;
    bool m_sugerirVencimento = false;
    TInstanciaJanela<TFormPagDoc> m_instancia{FormPagDoc, this};
};
