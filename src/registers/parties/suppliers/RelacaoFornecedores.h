#pragma once
// The supplier list ("Relação"): suppliers by type and situation, in code or name order,
// counted, printed and exported. Suppliers whose municipality is not registered are left out.
#include "registers/parties/party/ConsultaRelacao.h"

#include <QDate>
#include <QString>
#include <QVariantList>

enum class TSituacaoRelacao { Ativo, Inativo, Todos };
enum class TOrdemRelacao { Codigo, Descricao };

struct TFiltroRelacaoFornecedores {
    QString tipo;   // supplier type (tforn); empty: every type
    TSituacaoRelacao situacao = TSituacaoRelacao::Ativo;
    TOrdemRelacao ordem = TOrdemRelacao::Codigo;
};

// The SELECT of the list and its arguments: the typed type is bound, never pasted.
TConsultaRelacao MontarRelacaoFornecedores(const TFiltroRelacaoFornecedores &filtro);

// " Qtde de Fornecedores: " and the number.
QString TextoQuantidadeFornecedores(int quantidade);
// The place and date of the printed list: the municipality as stored, ", ", the day with two
// digits, " de ", the month's Portuguese name, " de " and the year ("CURITIBA, 05 de março de 2026").
QString DataRelacao(const QString &municipio, const QDate &data);
// The same for the logged company's municipality and the server's date.
QString DataRelacaoEmpresa();
