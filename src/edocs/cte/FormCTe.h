#pragma once
// "Conhecimento de Transporte": the register of outgoing CT-e (menu key formcte). The user
// records the recipient, the fiscal operation (its tax group brings CST, CFOP and rates),
// the insurer, the service value, the invoices carried and, when the operation creates
// receivables, the instalments; "CT-e" opens the transmission dialog for the saved CT-e and
// the CT-e is read again when it closes. A CT-e is changed only in "AA" before its
// authorisation, and its operation, customer and insurer only while it carries no invoice.
// The rules live in TRegistroCTe; the window binds controls to them.
#include "edocs/cte/RegistroCTe.h"
#include "framework/forms/FormBase.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QToolButton;
class TCriadorLookup;

class TFormCTe : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCTe(QWidget *pai = nullptr);

    enum class Estado { Consulta, Insercao, Edicao };

    TDadosCTe Dados;
    Estado estado() const { return m_estado; }

    QPushButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbCTE = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *TSCondicoes = nullptr;
    QLineEdit *EditCodigo = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit12 = nullptr;
    QDateEdit *DBEdit6 = nullptr, *DBEdit7 = nullptr;
    QTimeEdit *DTPHSaida = nullptr;
    QLineEdit *DBEditCliCod = nullptr, *EditCliDes = nullptr, *DBEditOpnfCod = nullptr, *EditOpNFDes = nullptr, *EditOPNFSta = nullptr,
              *DBEditSegParCod = nullptr, *EditSegParDes = nullptr;
    QToolButton *bbCli = nullptr, *bbOpNF = nullptr, *bbSeg = nullptr;
    QComboBox *cbRespSeguro = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QTableWidget *DBGridNotas = nullptr;
    QPushButton *bbIncluirNotas = nullptr;
    QLineEdit *DBEdit5 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit8 = nullptr, *DBEdit9 = nullptr, *DBEdit10 = nullptr,
              *DBEdit11 = nullptr, *DBEdit13 = nullptr;
    QTableWidget *DBGridCP = nullptr;
    QLineEdit *DBEditPlpgCod = nullptr, *EditPlpgDes = nullptr, *DBEditCob = nullptr, *EditCobDes = nullptr;
    QToolButton *bbPlpg = nullptr, *bbCob = nullptr, *bbTC = nullptr;
    QGroupBox *GroupManual = nullptr;
    QLineEdit *EditCTePlpgCod = nullptr, *EditTCCod = nullptr, *EditTCDes = nullptr, *EditCTePlpgV = nullptr;
    QDateEdit *EditCTePlpgDVenc = nullptr;
    QPushButton *bbGravarParcela = nullptr;
    QLineEdit *EditChave = nullptr, *EditProtocolo = nullptr, *EditDhRecbto = nullptr, *EditMensagem = nullptr, *EditTpAmb = nullptr,
              *EditVerAplic = nullptr, *EditCStat = nullptr, *EditDigVal = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    // Asks, checks and saves; false when nothing was written.
    bool tbGravarClick();
    void tbBuscarClick();
    void tbCTEClick();
    // Opens a saved CT-e in consultation.
    void Abrir(int ctecod);
    // The operation typed or chosen: its tax group is applied (cleared on a refusal).
    void OperacaoEscolhida();
    // Without a customer: "Selecione o Cliente" and no list; otherwise the operation list.
    void bbOpNFClick();
    void bbIncluirNotasClick();
    // Appends the invoices as the picker returns them (skipping those already carried).
    void IncluirNotas(const QList<TNotaCTe> &notas);
    void RemoverNota(int linha);
    void DBEdit5Exit();
    void bbPlpgClick();
    void GravarParcela();
    void AplicarEstado();

private:
    TCriadorLookup *m_lookupOperacao = nullptr, *m_lookupPlano = nullptr;
    void lerControles();
    void mostrar();
    void mostrarNotas();
    void mostrarParcelas();
    void mostrarValores();
    Estado m_estado = Estado::Consulta;
    bool m_mostrando = false;
};
