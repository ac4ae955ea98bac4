#pragma once
// The checks both invoicing windows make before a run: the dates and the bank slip that
// generic bank slips need. They raise the window's own messages and change nothing.
#include "framework/core/Excecao.h"

#include <QDate>
#include <QList>
#include <QString>

// A refusal tied to one input of the window (its object name), which gets the focus.
class ErroCampoFaturamento : public Excecao {
public:
    ErroCampoFaturamento(QString mensagem, QString campo) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// Departure not before today, issue not before yesterday, departure not before issue nor
// more than five days after it. "hoje" is the server's date.
void ValidarDatasFaturamento(const QDate &emissao, const QDate &saida, const QDate &hoje);

// Orders charged by a generic bank slip (document kind "BO" tied to no bank) need a bank slip
// charge type above 0 for the run: refused on the edit "EditBol" otherwise. The orders by
// their codes, or the orders of a loading.
void ValidarBoletosGenericosPedidos(const QList<int> &pedidos, int tipoCobrancaBoleto);
void ValidarBoletosGenericosCarregamento(int carregamento, int tipoCobrancaBoleto);

// The codes as an SQL array literal ("{1,2,3}"), bound as one value and cast to integer[].
QString ListaInteirosSQL(const QList<int> &codigos);
