#pragma once
// Reads one NF-e file of a supplier (NFe alone or nfeProc with its protNFe): the values an
// entry complement takes from it. Only reading: the signature and the protocol are checked by
// the caller (ImportacaoComplementoXML).
#include "framework/core/Decimal.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

struct TItemLidoNFe {
    QString cProd, xProd;
    Decimal vProd;
    QString cst, csosn;
    Decimal vBC, pICMS, vICMS, pRedBC, pRedBCST, vBCST, pICMSST, vICMSST, pCredSN, vCredICMSSN, pIPI, vIPI;
    // the rest of prod and of the taxes a goods entry takes
    QString cEAN, NCM, CFOP, uCom, CEST, infAdProd;
    Decimal qCom, vFrete, vSeg, vDesc, vOutro;
    QString orig;                                       // ICMS origin, one digit
    Decimal vBCFCP, pFCP, vFCP, vBCFCPST, pFCPST, vFCPST;
    QString cstIPI, cstPIS, cstCOFINS;
    Decimal vBCPIS, vBCCOFINS;
    QString grupoICMS;                                  // the ICMS group read: "ICMS00", "ICMSPart", "ICMSST", "ICMSSN102"...
    QString modBC;                                      // ICMS base mode, one digit
    Decimal vBCSTRet, vICMSSTRet;                       // ICMS-ST withheld earlier (CST 60)
    Decimal pPIS, pCOFINS, vAliqProdPIS, vAliqProdCOFINS;
};

struct TDuplicataLidaNFe {
    QString nDup;
    QDate dVenc;
    Decimal vDup;
};

struct TNotaLidaNFe {
    QString id;                   // infNFe/@Id as written ("NFe" + 44 digits)
    int numero = 0;               // ide/nNF
    QString serie;
    QString modelo;               // ide/mod
    QDate emissao, saida;         // dhEmi or dEmi; dhSaiEnt or dSaiEnt (empty when absent)
    QString emitDocumento, emitNome;
    int crt = 0;
    QString destDocumento, destNome;
    std::vector<TItemLidoNFe> itens;
    std::vector<TDuplicataLidaNFe> duplicatas;   // cobr/dup in order
    Decimal vNF, vProd, vBC, vICMS, vBCST, vST, vIPI, vFrete, vSeg, vDesc, vOutro;
    bool temProtocolo = false;
    QString chNFe, nProt, dhRecbto, xMotivo, tpAmb, verAplic, digVal, cStat;
    // Set by the file's check: the CNPJ the signing certificate carries ("" when none) and,
    // when that certificate is not shown to be the issuer's, why (the user decides on it).
    QString cnpjCertificado, avisoCertificado;

    QString chave() const;        // the 44 digits of the Id
};

// False (and nothing filled) when the file is not an NF-e: no infNFe with an Id, or unreadable;
// erro gets why when the reading was refused (a nesting deeper than any NF-e).
bool LerNotaNFeFornecedor(const QByteArray &xml, TNotaLidaNFe &nota, QString *erro = nullptr);
