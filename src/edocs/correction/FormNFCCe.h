#pragma once
// "Carta de Correção Eletrônica - NFCCe": the user chooses an issued invoice ("&Novo"),
// types the corrected values next to the current ones and saves a new letter; the letters
// go to the report viewer. TFormNFCCeServ is the same window over service invoices. The
// reading and the save are CartaCorrecao's; the window only shows and collects.
#include "edocs/correction/CartaCorrecao.h"
#include "framework/forms/FormBase.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormNFCCe : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNFCCe(QWidget *pai = nullptr) : TFormNFCCe(DocumentoCarta::NotaFiscal, pai) {}

    QPushButton *tbNovo = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbImprimir = nullptr, *tbAjuda = nullptr,
                *tbSair = nullptr;
    QLineEdit *EditOperacao = nullptr, *EditNumero = nullptr, *EditSerie = nullptr, *EditEmissao = nullptr,
              *EditSaida = nullptr, *EditLancamento = nullptr, *EditParceiro = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *EditEnderecoAtual = nullptr, *EditEnderecoNovo = nullptr, *EditBairroAtual = nullptr, *EditBairroNovo = nullptr,
              *EditFoneAtual = nullptr, *EditFoneNovo = nullptr, *EditCEPAtual = nullptr, *EditCEPNovo = nullptr,
              *EditRazaoAtual = nullptr, *EditRazaoNovo = nullptr, *EditFantasiaAtual = nullptr, *EditFantasiaNovo = nullptr;
    QComboBox *cbFreteAtual = nullptr, *cbFreteNovo = nullptr;
    QPlainTextEdit *MemoObsAtual = nullptr, *MemoObsNovo = nullptr;
    QTableWidget *GridItens = nullptr;
    QLineEdit *EditCFOPAtual = nullptr, *EditCSTAtual = nullptr, *DBEditCFOP = nullptr, *EditCFOPDes = nullptr,
              *DBEditCST = nullptr, *EditCSTDes = nullptr;
    QToolButton *bbCFOP = nullptr, *bbCST = nullptr;

    // Shows the document and starts a letter from its current values and last letter.
    void IniciarCarta(int codigo);
    // Shows the document without starting a letter.
    void MostrarDocumento(int codigo);
    // Checks, asks, saves; true when the letter was saved.
    bool Gravar(bool perguntar = true);
    bool emEdicao() const { return m_editando; }
    const EstadoCarta &estado() const { return m_estado; }

protected:
    TFormNFCCe(DocumentoCarta documento, QWidget *pai);
    // Esc in a letter asks before dropping it; closing asks to save it first.
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void tbNovoClick();
    void tbBuscarClick();
    void tbImprimirClick();
    void mostrarEstado();
    void mostrarItem();
    void guardarItem();
    void coletar();
    void atualizarBotoes();

    DocumentoCarta m_documento;
    EstadoCarta m_estado;
    bool m_editando = false;
    int m_itemAtual = -1;
};

class TFormNFCCeServ : public TFormNFCCe {
    Q_OBJECT
public:
    explicit TFormNFCCeServ(QWidget *pai = nullptr) : TFormNFCCe(DocumentoCarta::Servico, pai) {}
};
