#pragma once
// "Renegocição de Títulos a Receber" / "a Pagar": the open documents of one party are listed,
// marked, and replaced by new documents typed in the lower grid until both totals balance;
// the save is TRenegociacao's. One window class per side (menu keys formrendocrec and
// formrendocpag); AbrirRenegociacaoDocumentos opens the side's window for a party.
#include "finance/titles/documents/Renegociacao.h"
#include "framework/data/DataSet.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "finance/titles/registers/LookupsFinanceiros.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QComboBox;
class QDateEdit;
class TFonteDados;

class TFormRenDoc : public TFormBase {
    Q_OBJECT
public:
    TFormRenDoc(TLadoRenegociacao lado, QWidget *pai = nullptr);

    TLadoRenegociacao Lado() const { return m_lado; }

    QLineEdit *EditDev, *EditDevDes, *EditCxCod, *EditCxDes;
    QPushButton *tbSelecionar, *tbNovoDoc, *tbExcluirDoc, *tbGravar, *tbSair;
    QTableView *DBGrid1;        // old documents
    QTableWidget *DBGrid2;      // new documents
    QLabel *StatusSelect, *StatusLanc, *StatusBar4;
    // filters: "Data" (launch or due date, "Qualquer Data"), the party's trade name, "Tipo de
    // Cobrança", "Valor", "Obs.", "Ordenar por" with "Crescente"
    QComboBox *ComboData, *CBOrdem;
    QDateEdit *DTPVenc1, *DTPVenc2;
    QCheckBox *CheckQData, *CBCresc;
    QLineEdit *EditDevFan, *EditTCCod, *EditTCDes, *EditValorAb, *EditObs;
    TFiltrosRenegociacao Filtros() const;
    TDataSet QueryDoc;

    // Columns of the new-documents grid.
    enum {
        ColVenc, ColCob, ColValor, ColDesc, ColJuros, ColLancCred, ColBaiCred, ColDoc, ColConta, ColCC,
        ColBanco, ColAgencia, ColContaCorrente, ColCompet, ColCarteira,   // a cheque's bank data; competence; portfolio
        NumColunas
    };

    void Selecionar();
    void MarcarLinha();            // the current old document
    void MarcarTodas();            // the check column's title: every old document, or none
    void NovoDocumento();          // a row with the proposal of what is still missing
    void Gravar();
    void AtualizarTotais();
    QList<int> Marcados() const;
    QList<TDocumentoNovoRen> Novos() const;
    // The code columns (charge type, account, cost centre) and their look-ups: a code typed is
    // described into the cell's tooltip, a code not offered opens the list (so does a space in
    // the cell); true when the code was found or chosen.
    static std::optional<TLookupFinanceiro> LookupColuna(int coluna);
    bool DescreverCodigo(int linha, int coluna);
    bool PesquisarCodigoColuna(int linha, int coluna);

protected:
    void FormShow(QObject *sender) override;
    // Closing with new documents typed asks "Deseja salvar alterações antes de sair?": Yes
    // saves (and stays open when the save did not go through), No drops them, Cancel stays.
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    QString m_parceiroSelecionado;
    bool m_titulo = false;
    QList<TDocumentoAntigoRen> AntigosMarcados() const;
    TLadoRenegociacao m_lado;
    TFonteDados *m_fonte = nullptr;
    bool m_propondo = false;   // NovoDocumento filling a row
};

class TFormRenDocCReceb;
inline TFormRenDocCReceb *FormRenDocCReceb = nullptr;
class TFormRenDocCReceb : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocCReceb(QWidget *pai = nullptr) : TFormRenDoc(TLadoRenegociacao::Receber, pai) {}

private:
    TInstanciaJanela<TFormRenDocCReceb> m_instancia{FormRenDocCReceb, this};
};

class TFormRenDocCPag;
inline TFormRenDocCPag *FormRenDocCPag = nullptr;
class TFormRenDocCPag : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocCPag(QWidget *pai = nullptr) : TFormRenDoc(TLadoRenegociacao::Pagar, pai) {}

private:
    TInstanciaJanela<TFormRenDocCPag> m_instancia{FormRenDocCPag, this};
};

// "Recebimento de Vales" (key "formrendocvale"): open vales received or replaced by new documents.
class TFormRenDocVale;
inline TFormRenDocVale *FormRenDocVale = nullptr;
class TFormRenDocVale : public TFormRenDoc {
    Q_OBJECT
public:
    explicit TFormRenDocVale(QWidget *pai = nullptr) : TFormRenDoc(TLadoRenegociacao::Vale, pai) {}

private:
    TInstanciaJanela<TFormRenDocVale> m_instancia{FormRenDocVale, this};
};

// Opens (or brings to front) the side's renegotiation window and lists the party's open
// documents (every party when 0). Registered by RegistrarRotinasFinanceiro.
TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, int parceiro);
