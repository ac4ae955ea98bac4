#pragma once
// The management-report reader: the program that shows a report page of the report server,
// started with the page's address. The address comes from the server
// (f_retornar_url_jasperreader); any module that opens such a page starts the reader here.
#include <QString>

// The viewer program's file as configured (it may not exist).
QString ProgramaVisualizador();
// "O visualizador de relatórios não foi encontrado..." for a viewer file that is missing: a
// file of the program's folder by its name and the folder's ("visualizador_relatorios na
// pasta do programa"), one configured elsewhere as the setting names it.
QString MensagemVisualizadorAusente(const QString &arquivo);
// f_retornar_url_jasperreader(empresa, relatorio, parametros); empty when it answers null.
QString EnderecoLeitorGerencial(int empresa, const QString &relatorio, const QString &parametros);
// Starts the reader program (ProgramaVisualizador) detached with the address as its one
// argument. An empty address raises "O servidor de relatórios não está configurado..." and
// starts nothing; a missing reader raises too.
void IniciarLeitorGerencial(const QString &endereco);
