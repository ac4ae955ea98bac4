#pragma once
// "Configurações de Boletos": one bank agreement's slip settings (bank, beneficiary, slip
// defaults, instruction lines, remittance, web service, return occurrences, e-mail). The
// window is the declared register with its tabs; the rules live in ModeloBoleto and
// OcorrenciasBoleto. The web service's client secret and the mail password are masked on
// screen and left out of searches and listings; only the bank or mail client reads them
// (LerSenhasBoleto).
#include "finance/titles/registers/OcorrenciasBoleto.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/simple/FormCadastroSimples.h"
#include "shell/SenhaPar.h"

class QGroupBox;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class TFormBoleto;
inline TFormBoleto *FormBoleto = nullptr;

TDefinicaoCadastro DefinicaoBoleto();

// The two peer passwords of a configuration, for the bank and mail clients only.
struct SenhasBoleto {
    SenhaPar clientSecret;   // bolclientsecret
    SenhaPar email;          // bol_email_senha
};
SenhasBoleto LerSenhasBoleto(int bolcod);
// Columns of boleto that hold peer passwords.
bool EhColunaSenhaBoleto(const QString &coluna);

class ModeloBoleto : public ModeloCadastroSimples {
public:
    using ModeloCadastroSimples::ModeloCadastroSimples;
    OcorrenciasBoleto Ocorrencias;

    // Occurrences pending need the configuration's bank.
    void AntesGravar(TDataSet &ds) override;
    // Inside the save's transaction: the occurrences, with the new bank when inserted.
    void AposGravar(TDataSet &ds) override;
    // The bank the occurrences typed now belong to.
    QVariant Banco() const;
};

class TFormBoleto : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormBoleto(QWidget *pai = nullptr);

    QTabWidget *PageControl = nullptr;
    QGroupBox *GBBolOcorr = nullptr;
    QLineEdit *EditOcorr = nullptr, *EditCart = nullptr, *EditDesc = nullptr, *EditBaseCartCod = nullptr, *EditBaseCartDes = nullptr,
              *EditBaixa = nullptr, *EditSta = nullptr, *EditLanCx = nullptr;
    QTableWidget *DBGridBolCorr = nullptr;
    ModeloBoleto *Modelo = nullptr;

    // The configuration and its occurrences commit together; a failure keeps both as typed.
    void tbGravarClick() override;
    // Leaving "Carteira": an existing pair asks what to do with it.
    void EditCartExit();
    // Enter in "Lanca Caixa?": the occurrence into the pending list.
    void LancarOcorrencia();
    void DBGridBolCorrDblClick(int linha);
    void LimparEditor();

    void FormKeyPress(QObject *sender, QChar &tecla) override;

protected:
    void atualizarControles() override;

private:
    void criarAbas();
    void criarOcorrencias(QWidget *aba);
    void escolherArquivo(const QString &campo, bool logo);
    void mostrarOcorrencias();
    OcorrenciaBoleto editor() const;
    void preencherEditor(const OcorrenciaBoleto &o);

    std::vector<TCampoCodigo> m_municipios;
    QVariant m_bancoCarregado, m_chaveCarregada;
    bool m_carregado = false;
    bool m_gravandoBoleto = false;   // the occurrences stay as typed while the save runs
    TInstanciaJanela<TFormBoleto> m_instancia{FormBoleto, this};
};
