#pragma once
// Where the NF-e takes its settings from: the company's NF-e columns of conf and the
// program's INI file (beside the program, named after it with ".ini"; sections DANFE and
// WebService). TDMConfig reads the columns; TDMAcbrNFE::Configurar is the strict variant
// (service NF-e: an unknown code raises), ConfigurarBalcaoNFe the counter's (it warns).
#include "framework/data/DataSet.h"

#include <QString>
#include <functional>

// The INI's four values (a missing key reads as "0"; num_copias as text, "" when missing).
struct TParametrosININFe {
    int formaEmissao = 0;   // DANFE/FormaEmissao: tpEmis - 1
    int orientacao = 0;     // DANFE/Orientacao: tpImp - 1
    QString numCopias;      // DANFE/num_copias
    int ambiente = 0;       // WebService/Ambiente: tpAmb - 1
};

// The program's INI file.
QString ArquivoININFe();
// Reads the file (none: every default). A value that is not a whole number raises.
TParametrosININFe LerININFe(const QString &arquivo);
// The demonstration installs in homologation: with no INI yet, one is written with
// WebService/Ambiente = 1 (tpAmb 2); an existing INI is left as it is. True when written.
bool GarantirININFeDemonstracao(const QString &arquivo);

// The settings an NF-e run works with.
struct TConfiguracaoNFe {
    int empresa = 0;
    QString pastaXml, pastaPdf, serieCertificado, uf, logo, pastaInstalacao, pastaSchemas;
    bool gravaXmlBD = false;
    QString site, email;   // of the company, printed on the DANFE
    int tpEmis = 1;
    int tpAmb = 1;
    int tpImp = 1;
    int copias = 1;
    int ambiente = 0;          // the INI's value: 0 production, other homologation
    int layoutDanfe = 0;       // conf_danfe_lay
    int ordemItens = 0;        // conf_nfe_ordem_default
    int codigoProduto = 0;     // conf_nfe_cof_ref_prod: 0 code, 1 reference
    bool mostraDescontoItens = false;   // conf_mostra_desc_itens_nfe
    QString textoEmail;        // conf_email_text
};

// A folder of the settings: a relative one lies under the user's data folder.
QString ResolverPastaNFe(const QString &pasta);
// The schema folder beside the program.
QString PastaSchemasNFe();
// The tpEmis, tpAmb and tpImp of INI values; 0 when the value is not one of the layout's.
int TipoEmissaoDoINI(int formaEmissao);
int AmbienteDoINI(int ambiente);
int TipoImpressaoDoINI(int orientacao);

// The settings data module of the service NF-e and the CT-e: the eight NF-e columns of the
// company's conf row, with their update statements.
class TDMConfig {
public:
    TDMConfig();
    void AbrirConfiguracao(int empresa);
    TDataSet QConf;
};

// The NF-e settings of the service NF-e, configured strictly from TDMConfig and the INI.
class TDMAcbrNFE {
public:
    explicit TDMAcbrNFE(TDMConfig *config, QString arquivoIni = QString());
    // Raises "Não foi possivel encontrar a forma de emissão selecionada.", "... o tipo de
    // Ambiente selecionado." or "... o tipo de impressão selecionado." for unknown codes.
    void Configurar();
    const TConfiguracaoNFe &configuracao() const { return m_cfg; }

private:
    TDMConfig *m_config;
    QString m_ini;
    TConfiguracaoNFe m_cfg;
};

// The counter variant: every column it uses from conf, the INI; an unknown code goes to
// aviso (a warning) and leaves the previous value.
TConfiguracaoNFe ConfigurarBalcaoNFe(int empresa, const QString &arquivoIni, const std::function<void(const QString &)> &aviso,
                                     const TConfiguracaoNFe &anterior = TConfiguracaoNFe());

inline const char *const MsgFormaEmissaoInvalida = "Não foi possivel encontrar a forma de emissão selecionada.";
inline const char *const MsgAmbienteInvalido = "Não foi possivel encontrar o tipo de Ambiente selecionado.";
inline const char *const MsgImpressaoInvalida = "Não foi possivel encontrar o tipo de impressão selecionado.";
