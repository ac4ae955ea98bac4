#pragma once
// The company's CT-e settings: one confcte row per company (TDMConfCTe over it, as the
// settings window edits it) and the settings a CT-e run works with, read strictly: no row
// or an environment other than 1 or 2 raises with the system's message.
#include "framework/data/DataSet.h"

#include <QString>

class TDMConfCTe {
public:
    TDMConfCTe();
    void AbrirConfiguracao(int empresa);
    TDataSet QConfCTe;
};

struct TConfiguracaoCTe {
    int empresa = 0;
    QString pastaXml;          // absolute (a relative folder lies under the user's data folder)
    QString serieCertificado;
    QString uf;
    int tpAmb = 0;             // 1 production, 2 homologation
    QString pastaSchemas;
};

// Raises the missing-configuration and the environment messages below.
TConfiguracaoCTe ConfigurarCTe(int empresa);

// The folder of one emission month under the XML folder ("yyyyMM").
QString PastaMensalCTe(const QString &pastaXml, const QDate &emissao);

inline const char *const MsgSemConfiguracaoCTe =
    "Não foi encontrada nenhuma configuração de CT-e válida\r\nAcesse \"Configuração\" e preencha os dados corretamente.";
