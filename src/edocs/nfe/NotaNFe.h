#pragma once
// One NF-e of layout 4.00 as the mapping fills it and the writer writes it. Names are the
// layout's tags; texts hold the values as they go into the XML (already cleaned), numbers
// are Decimal and written with the decimals each tag's type asks.
#include "framework/core/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// A tax group of an item: its tag ("ICMS00", "ICMSSN102", "PISAliq", "IPITrib" ...) and its
// fields in the schema's order, as written.
struct TGrupoImpostoNFe {
    QString grupo;
    QList<QPair<QString, QString>> campos;
    void add(const QString &tag, const QString &valor) { campos.append({tag, valor}); }
    QString valor(const QString &tag) const
    {
        for (const auto &c : campos)
            if (c.first == tag) return c.second;
        return {};
    }
    bool vazio() const { return grupo.isEmpty(); }
};

struct TReferenciaNFe {
    QString refNFe;   // the 44-digit key, or empty for a paper invoice (model 1)
    int cUF = 0;
    QString AAMM;
    QString CNPJ;
    QString mod = QStringLiteral("01");
    int serie = 0;
    int nNF = 0;
};

struct TIdeNFe {
    int cUF = 0;
    QString cNF;   // 8 digits drawn for the note, never its number
    QString natOp;
    int mod = 55;
    int serie = 0;
    int nNF = 0;
    QDateTime dhEmi;
    QDateTime dhSaiEnt;   // invalid: not written
    int tpNF = 1;
    int idDest = 1;
    int cMunFG = 0;
    int tpImp = 1;
    int tpEmis = 1;
    int cDV = 0;
    int tpAmb = 1;
    int finNFe = 1;
    int indFinal = 0;
    int indPres = 1;
    int procEmi = 0;
    QString verProc;
    QDateTime dhCont;
    QString xJust;
    QList<TReferenciaNFe> refs;
};

struct TEnderecoNFe {
    QString xLgr, nro, xCpl, xBairro;
    int cMun = 0;
    QString xMun, UF, CEP;
    int cPais = 1058;
    QString xPais = QStringLiteral("BRASIL");
    QString fone;
};

struct TEmitenteNFe {
    QString CNPJ, xNome, xFant;
    TEnderecoNFe ender;
    QString IE, IM;
    int CRT = 3;
};

struct TDestinatarioNFe {
    QString CNPJ, CPF;   // one of them
    QString xNome;
    TEnderecoNFe ender;
    int indIEDest = 9;
    QString IE, email;
};

struct TCombustivelNFe {
    QString cProdANP, descANP, UFCons;
};

// The ISSQN of a service item (in place of the ICMS group); the rate with four decimals.
struct TISSQNNFe {
    Decimal vBC, vAliq, vISSQN;
    int cMunFG = 0;
    QString cListServ;        // item of the national list of services, "nn.nn"
    int indISS = 1;           // 1: payable
    QString cServico;         // the service's own code
    int cMun = 0;             // where it is payable
    int cPais = 1058;
    int indIncentivo = 2;     // 2: no tax incentive
};

struct TItemNFe {
    int nItem = 0;
    QString cProd, cEAN, xProd, NCM, CFOP, uCom;
    Decimal qCom, vUnCom, vProd;
    QString cEANTrib, uTrib;
    Decimal qTrib, vUnTrib, vFrete, vDesc, vOutro;
    int indTot = 1;
    bool temCombustivel = false;
    TCombustivelNFe comb;
    TGrupoImpostoNFe icms, ipi, pis, cofins;
    bool temISSQN = false;   // a service: ISSQN instead of ICMS
    TISSQNNFe issqn;
    QString infAdProd;
};

struct TTotalNFe {
    Decimal vBC, vICMS, vBCST, vST, vProd, vFrete, vSeg, vDesc, vII, vIPI, vPIS, vCOFINS, vOutro, vNF;
    // the services' totals (the ISSQN items), written when the note has any
    bool temISSQN = false;
    Decimal vServ, vBCISS, vISS, vPISServ, vCOFINSServ;
    QDate dCompet;
};

struct TTransportadoraNFe {
    QString CNPJ, CPF, xNome, IE, xEnder, xMun, UF;
};

struct TVolumeNFe {
    Decimal qVol;
    QString esp, marca, nVol;
    Decimal pesoL, pesoB;
};

struct TTransporteNFe {
    int modFrete = 9;
    bool temTransportadora = false;
    TTransportadoraNFe transporta;
    QString placa, UFVeiculo, RNTC;   // no placa: no vehicle group
    QList<TVolumeNFe> vol;
};

struct TDuplicataNFe {
    QString nDup;
    QDate dVenc;
    Decimal vDup;
};

struct TPagamentoNFe {
    int indPag = 0;
    QString tPag = QStringLiteral("01");
    QString xPag;
    Decimal vPag;
};

struct TNotaNFe {
    int nfcod = 0;   // the invoice this note was built from
    QString Id;      // "NFe" + the 44-digit access key
    TIdeNFe ide;
    TEmitenteNFe emitente;
    TDestinatarioNFe dest;
    QList<TItemNFe> det;
    TTotalNFe total;
    TTransporteNFe transp;
    Decimal vOrig, vLiq;   // of the billing, when there are duplicates
    QList<TDuplicataNFe> dup;
    QList<TPagamentoNFe> pag;
    QString infCpl;
    QList<QPair<QString, QString>> obsCont;   // xCampo, xTexto
    QByteArray xml;   // the XML once written (and signed)

    // The access key without the "NFe" prefix.
    QString chave() const { return Id.mid(3); }
};
