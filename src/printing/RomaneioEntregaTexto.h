#pragma once
// The delivery manifest ("ROMANEIO") of a loading as dot-matrix text, 137 columns: its
// invoices grouped by locality and customer, a signature block per customer and the totals
// of the loading (charge types, localities and deliveries each counted once, gross weight).
// Proper invoices (operations "GC"/"C") come first; management documents ("G") follow after a
// line of asterisks, each of their lines marked "*". Pages of 61 lines, counted as written.
#include "framework/core/Decimal.h"
#include "printing/FiltroImpressao.h"
#include "printing/LinhasTexto.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

class TSaidaTexto;

struct TNotaRomaneioEntrega {
    int nfcod = 0;
    int nfnum = 0;
    QString serie;
    int cliente = 0;
    QString clides, fantasia, cnpj, ie;
    QString contato, contatoEntrega, contatoCobranca;
    QString rua, bairro, mundes, uf;
    QString opnfcod;
    QString opnfdes;
    QString tcdes;
    QString plpgdes;
    QString vendedor;
    Decimal valor;
    int carregamento = 0;
    QDateTime faturamento;   // carcadhorario
    int loccod = 0;
    QString locdes;
};

struct TCobrancaRomaneioEntrega {
    QString tcdes;
    Decimal valor;
};

struct TCarregamentoRomaneioEntrega {
    int motorista = 0;
    QString motoristaNome;
    QList<TCobrancaRomaneioEntrega> cobrancas;
    Decimal pesoBruto;
};

struct TParteRomaneioEntrega {
    QString marcador;   // " " or "*"
    QList<TNotaRomaneioEntrega> notas;
    QMap<int, TCarregamentoRomaneioEntrega> carregamentos;
};

struct TDadosRomaneioEntrega {
    bool contatos = false;   // conf.conf_imprromcontato "S"
    QList<TParteRomaneioEntrega> partes;   // only the parts that have invoices
    bool vazio() const { return partes.isEmpty(); }
};

// P_CARCOD selects the loadings (nfcarcod); invoices of the logged company, not excluded.
TDadosRomaneioEntrega LerDadosRomaneioEntrega(const TFiltroImpressao &filtro);
void EscreverRomaneioEntregaTexto(const TDadosRomaneioEntrega &dados, const TCabecalhoTexto &cabecalho, TSaidaTexto &saida);
