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
class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class TFonteDados;

class TFormRenDoc : public TFormBase {
    Q_OBJECT
public:
    TFormRenDoc(TLadoRenegociacao lado, QWidget *pai = nullptr);

    TLadoRenegociacao Lado() const { return m_lado; }
    // F1 and "A&juda" open the renegotiation's help
    int topicoAjudaJanela() const override { return 61; }

    QLineEdit *EditDev, *EditDevDes, *EditDevFan, *EditCxCod, *EditCxDes;
    // "Filtro"
    QComboBox *ComboData, *CBOrdem;
    QDateEdit *DTPVenc1, *DTPVenc2;
    QCheckBox *CheckQData, *CBCresc;
    QLineEdit *EditTCCod, *EditTCDes, *EditValorAb, *EditNF, *EditDoc, *Editnn, *EditObs, *EditObsBoleto;
    QToolButton *bbTC, *bbDev, *bbCx;
    QPushButton *tbSelecionar, *ToolButton4, *tbNovoDoc, *tbExcluirDoc, *tbGravar, *tbAjuda, *tbSair;
    QLabel *StatusBar4;   // differences between the marked and the new documents
    QTableView *DBGrid1;        // old documents
    QTableWidget *DBGrid2;      // new documents
    QLabel *StatusSelect, *StatusLanc;
    TDataSet QueryDoc;

    // Columns of the new-documents grid. The vales show theirs in their own order and titles, with
    // the invoice number and the names of the charge type and of the bank (read-only); the
    // renegotiation of titles hides those three.
    enum {
        ColVenc, ColCob, ColValor, ColDesc, ColJuros, ColLancCred, ColBaiCred, ColDoc, ColConta, ColCC,
        ColBanco, ColAgencia, ColContaCorrente, ColNossoNumero, ColObs, ColObsBol, ColCompetencia, ColEmissao, ColRemessa, ColCarteira,
        ColParcela, ColNF, ColCobDes, ColBancoDes, NumColunas
    };

    TFiltroRenegociacao Filtro() const;
    void Selecionar();
    void MarcarLinha();            // the current old document
    // A click on the title of a column of the old documents: the mark column marks all (or,
    // marked all, none); another column asks for a value and finds it.
    void ClicarTituloAntigos(int coluna);
    void MarcarTodas();            // the mark column's title: every old document, or none
    // The vales listed: only the marked ones (while the new documents have the focus) or all.
    void MostrarSoMarcados(bool so);
    // Enter on the vales' new documents: the next visible editable column, in the order shown.
    void AvancarColunaNovos();
    // "&Baixar": the settlement window for the current old document.
    void Baixar();
    void NovoDocumento();          // a row with the proposal of what is still missing
    void Gravar();
    void AtualizarTotais();
    QList<int> Marcados() const;
    // The old document a new one copies: the current row when marked, else the first marked (0: none).
    int DocumentoPadrao() const;
    QList<TDocumentoNovoRen> Novos() const;
    // The code columns (charge type, account, cost centre) and their look-ups: a code typed is
    // described into the cell's tooltip, a code not offered opens the list (so does a space in
    // the cell); true when the code was found or chosen.
    static std::optional<TLookupFinanceiro> LookupColuna(int coluna);
    bool DescreverCodigo(int linha, int coluna);
    bool PesquisarCodigoColuna(int linha, int coluna);
    // A cell of the new documents changed by the user: the due date's checks (before 1900 and,
    // receivable side, beyond the customer's term are refused; before today asks), the credit
    // check, the cheque number (a CMC-7 line fills bank, agency and account); a refused text
    // goes back to what the cell held.
    void AoAlterarCelula(int linha, int coluna);
    // The credit the party still has for the new documents (receivable side).
    Decimal CreditoDisponivelCliente() const;

protected:
    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    QString m_parceiroSelecionado;   // the party code of the last selection
    QList<TDocumentoAntigoRen> AntigosMarcados() const;
    TLadoRenegociacao m_lado;
    TFonteDados *m_fonte = nullptr;
    bool m_propondo = false;   // NovoDocumento filling a row
    bool m_todosMarcados = false;
    QString m_textoCelula;   // the cell's text when it was entered
    bool m_podeAlemPrazo = false;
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

// What a title window presets before the renegotiation lists: the party, a document or invoice
// number and one launch date (both dates; invalid: any date).
struct TPredefinicaoRenegociacao {
    int parceiro = 0;
    QString notaFiscal;
    QDate data;
};

// Opens (or brings to front) the side's renegotiation window and lists the party's open
// documents (every party when 0). Registered by RegistrarRotinasFinanceiro.
TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, int parceiro);
TFormRenDoc *AbrirRenegociacaoDocumentos(TLadoRenegociacao lado, const TPredefinicaoRenegociacao &predefinicao);
