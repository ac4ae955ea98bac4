#pragma once
// A water, energy or gas bill held by its window: the service invoice (serv) with its items
// (servi), the due date of its payable and the observation. Saved bills are read back by
// code; they are never altered, only deleted and entered again.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

struct TItemServEntrada {
    int servico = 0;
    QString descricao, obs, cst, cstPisCofins;
    int cfop = 0;
    Decimal valor;
    Decimal aliqICMS, bcICMS, vlICMS, aliqICMSST, bcICMSST, vlICMSST, aliqPIS, bcPIS, vlPIS, aliqCOFINS, bcCOFINS, vlCOFINS;
};

struct TNotaServEntrada {
    int servcod = 0;
    QString status = QStringLiteral("AA");
    int fornecedor = 0, operacao = 0, cobranca = 0, numero = 0;
    QString serie, subserie, modelo, grupoTensao, consumo, observacao;
    int tipoLigacao = 0;   // 0: none
    QDate emissao, entrada, vencimento;
    QList<TItemServEntrada> itens;

    Decimal total() const;
};

class TDMServ {
public:
    TNotaServEntrada Nota;
    // A new bill: status "AA", code 0, due today.
    void Novo();
    // The saved bill of the company (not "EX"), with its items and the due date of its title's
    // first instalment; an unknown code leaves a new, empty bill.
    void Abrir(int servcod, int empresa);
};
