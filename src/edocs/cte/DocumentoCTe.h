#pragma once
// One CT-e (model 57, layout 4.00) as the service fills it from the database, before it is
// written as XML. Texts are already in the layout's form (digits only where the layout wants
// digits); amounts are Decimal.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

struct TEnderecoCTe {
    QString xLgr, nro, xCpl, xBairro, xMun, UF, CEP, xPais;
    int cMun = 0;    // IBGE
    int cPais = 0;   // 0: not written
};

struct TParteCTe {
    QString CNPJ, CPF, IE, xNome, xFant, fone;
    TEnderecoCTe ender;
};

struct TInfQCTe {
    QString cUnid, tpMed;
    Decimal qCarga;
};

struct TDocumentoCTe {
    int ctecod = 0;
    QString Id;   // "CTe" + key
    // ide
    int cUF = 0;
    QString cCT;   // 8 digits
    int CFOP = 0;
    QString natOp;
    int mod = 57;
    int serie = 0;
    int nCT = 0;
    QDateTime dhEmi;
    int tpImp = 1, tpEmis = 1, cDV = 0, tpAmb = 2, tpCTe = 0, procEmi = 0;
    QString verProc = QStringLiteral("Zorvane 4.0");
    int cMunEnv = 0;
    QString xMunEnv, UFEnv;
    QString modal = QStringLiteral("01");
    int tpServ = 0;
    int cMunIni = 0, cMunFim = 0;
    QString xMunIni, UFIni, xMunFim, UFFim;
    int retira = 1;
    int indIEToma = 1;   // the taker (the recipient): 1 contributor, 2 exempt, 9 not a contributor
    int toma = 3;
    // parties
    TParteCTe emitente, rem, exped, receb, dest;
    int CRT = 3;
    // values and tax
    Decimal vTPrest, vRec;
    QString CST;   // "00", "20", "40", "41", "51", "60", "90"
    Decimal vBC, pICMS, vICMS, pRedBC;
    // cargo
    Decimal vCarga;
    QString proPred;
    QList<TInfQCTe> infQ;
    // insurance (kept in the observation: 4.00 has no insurance group)
    int respSeg = 0;
    QString xSeg;
    QString xObs;
    // road modal
    QString RNTRC = QStringLiteral("00000000");
    QDate dPrev;
    QStringList chavesNFe;
    QString qrCode;
};
