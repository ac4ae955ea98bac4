#pragma once
// The "Efetivação" tab of the cash-and-carry window: the open instalments of the order just
// invoiced, marked one by one (double click, space) or all at once (the first column's
// title), the documents that pay them (a document for the difference by "Inserir Documento"),
// the three panels of totals, the cash box with the value paid and the change; its "&Gravar"
// settles through EfetivacaoVarejo.h. The window keeps the rights and the cash box's list.
#include "counter/varejo/PedidoVarejo.h"
#include "finance/cash/DesdobramentoEfetivacao.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;
class TCriadorLookupGrid;
class TModeloDataSet;

class TPainelEfetivacaoVarejo : public QWidget {
    Q_OBJECT
public:
    TPainelEfetivacaoVarejo(TDesdobramentoEfetivacao &efetivacao, const TConfVarejo &conf, QWidget *pai);
    ~TPainelEfetivacaoVarejo() override;

    // the documents' code columns: "Cod.Cob" and "Cod.Banco"
    struct ColunaDocumento {
        static constexpr int Cobranca = 1, Banco = 8;
    };
    // The open instalments of the invoice of `pedido`, with the documents' code cells; true
    // when there are some to settle (the panel enabled; what the customer is charged shown).
    bool Carregar(int pedido, int empresa);
    // The cash box when it is still empty, else the value paid.
    void Focar();
    // "&Gravar": the question when no document was typed, then the settlement into the cash
    // box; true when settled.
    bool Efetivar(const TConfVarejo &conf);
    // "Inserir Documento": a document for the difference; true when inserted.
    bool InserirDocumento();
    void MarcarParcela(int linha);
    void MarcarTodasParcelas();
    TCriadorLookupGrid *LookupDocumentos() const { return m_lookupDocumentos.get(); }
    TCriadorLookupGrid *LookupParcelas() const { return m_lookupParcelas.get(); }

    QLineEdit *EditCxCod = nullptr, *EditCxDes = nullptr, *EditValorAtendido = nullptr, *EditValorPago = nullptr, *EditTroco = nullptr;
    QToolButton *bbCx = nullptr;
    QTableView *DBGridCPRPG = nullptr, *DBGridDoc = nullptr;
    QPushButton *tbGravarEf = nullptr, *tbInserirDoc = nullptr;
    QLabel *StatusBar2 = nullptr, *StatusBar3 = nullptr, *StatusBar4 = nullptr;

private:
    void mostrarTotaisDocumentos();

    TDesdobramentoEfetivacao &Efetivacao;
    std::unique_ptr<TModeloDataSet> m_modeloParcelas;
    std::unique_ptr<TCriadorLookupGrid> m_lookupDocumentos, m_lookupParcelas;
    bool m_marcarTodas = true;   // what the next click on the first title does
};
